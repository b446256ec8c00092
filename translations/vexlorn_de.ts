<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>Items und Geld</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>EP:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>Später...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>EP, Erfahrung</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP, linkes Feld</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP, rechtes Feld</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Skill:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>Hit %</source>
        <translation>Hit %, Trefferquote</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %, Ausweichen</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR, linkes Feld</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR, rechtes Feld</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT, linkes Feld</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT, rechtes Feld</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD, linkes Feld</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD, rechtes Feld</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI, linkes Feld</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI, rechtes Feld</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT, linkes Feld</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT, rechtes Feld</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %, magisches Ausweichen</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT, linkes Feld</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT, rechtes Feld</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK, linkes Feld</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK, rechtes Feld</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef, Magieabwehr</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>Items &amp;&amp; Geld</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>Item #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>Inventarplatz</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>Alle Jobs</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <translation>von: Dorvik</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <translation>Quendra(NES) von:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <translation>Programm: Die Vexlorn-Autoren</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>Offsets:  Vexlorn-Team, Tester</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1, Spielstand-Editor</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>Mail: siehe Tracker des Projekts</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Doku: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>Über den Quendra (NES) Editor</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) Spielstand-Editor v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht geöffnet werden
„%1“:
%2.

Es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht gelesen werden
„%1“:
%2.

Es wurde nichts aus ihr gelesen.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht geschlossen werden
„%1“:
%2.

Sie wurde ganz gelesen und wird vollständig angezeigt.</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht geöffnet werden
„%1“:
%2.

Es wurde nichts geschrieben. Ihre Änderungen bleiben erhalten: Sie können erneut „Speichern“ wählen.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht gelesen werden
„%1“:
%2.

Es wurde nichts geschrieben. Ihre Änderungen bleiben erhalten: Sie können erneut „Speichern“ wählen.</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht geschrieben werden
„%1“:
%2.

Die Datei ist womöglich nur zum Teil geschrieben. Ihre Änderungen bleiben erhalten: Sie können erneut „Speichern“ wählen.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht sicher auf den Datenträger geschrieben werden
„%1“:
%2.

Die Datei ist womöglich nicht sicher gespeichert. Ihre Änderungen bleiben erhalten: Sie können erneut „Speichern“ wählen.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei konnte nicht geschlossen werden
„%1“:
%2.

Die Datei ist womöglich nur zum Teil geschrieben. Ihre Änderungen bleiben erhalten: Sie können erneut „Speichern“ wählen.</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Die Spielstanddatei wurde gespeichert
„%1“,
konnte danach aber nicht wieder gelesen werden:
%2.

Das Fenster zeigt die gespeicherten Werte.</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Die Spielstanddatei
„%1“
wurde seit dem Laden auf dem Datenträger geändert: Ein anderes Programm, etwa der Emulator, hat hineingeschrieben.

Speichern ersetzt diese Änderungen durch die hier angezeigten Werte.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Vexlorn konnte nicht lesen, was die Spielstanddatei
„%1“
enthält: Die hier angezeigten Werte stammen nicht aus ihr.

Speichern schreibt die hier angezeigten Werte über alles, was die Datei enthält.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Nesticle-Spielstände</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Item #%1</translation>
    </message>
</context>
</TS>
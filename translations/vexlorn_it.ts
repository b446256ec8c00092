<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>Personaggio</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>Oggetti e denaro</translation>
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
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Liv., livello</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Esp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>Più tardi...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Esp., esperienza</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>In salute</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP, casella sinistra</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP, casella destra</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Abil.:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abil., abilità</translation>
    </message>
    <message>
        <source>Hit %</source>
        <translation>Hit %, precisione</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %, schivata</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR, casella sinistra</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR, casella destra</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT, casella sinistra</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT, casella destra</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD, casella sinistra</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD, casella destra</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI, casella sinistra</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI, casella destra</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT, casella sinistra</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT, casella destra</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %, schivata magica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT, casella sinistra</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT, casella destra</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK, casella sinistra</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK, casella destra</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef, difesa magica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>Oggetti &amp;&amp; denaro</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>Ogg. #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>Casella dell'inventario</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Denaro:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>Tutti i job</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <translation>di: Dorvik</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <translation>Quendra(NES) di:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <translation>Codice:  autori di Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>Offsets: team Vexlorn, tester</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1, editor di salvataggi</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>Mail: vedi il tracker del progetto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Doc: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>Informazioni sull'editor Quendra (NES)</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) Editor di salvataggi v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile aprire il file di salvataggio
«%1»:
%2.

Non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile leggere il file di salvataggio
«%1»:
%2.

Non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile chiudere il file di salvataggio
«%1»:
%2.

È stato letto tutto e tutto viene mostrato.</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile aprire il file di salvataggio
«%1»:
%2.

Non è stato scritto nulla. Le modifiche sono conservate: puoi riprovare con Salva.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile leggere il file di salvataggio
«%1»:
%2.

Non è stato scritto nulla. Le modifiche sono conservate: puoi riprovare con Salva.</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile scrivere il file di salvataggio
«%1»:
%2.

Il file potrebbe essere scritto solo in parte. Le modifiche sono conservate: puoi riprovare con Salva.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile scaricare su disco il file di salvataggio
«%1»:
%2.

Il file potrebbe non essere scritto in modo sicuro. Le modifiche sono conservate: puoi riprovare con Salva.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossibile chiudere il file di salvataggio
«%1»:
%2.

Il file potrebbe essere scritto solo in parte. Le modifiche sono conservate: puoi riprovare con Salva.</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Il file di salvataggio è stato salvato
«%1»,
ma non è stato possibile rileggerlo:
%2.

La finestra mostra i valori salvati.</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Il file di salvataggio
«%1»
è cambiato sul disco da quando è stato caricato: un altro programma, come l'emulatore, vi ha scritto.

Salvando, quelle modifiche vengono sostituite dai valori mostrati qui.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Vexlorn non è riuscito a leggere il contenuto del file di salvataggio
«%1»:
i valori mostrati qui non provengono da esso.

Salvando, i valori mostrati qui vengono scritti sopra qualunque contenuto del file.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Salvataggi Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Ogg. #%1</translation>
    </message>
</context>
</TS>
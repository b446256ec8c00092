<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip whose tabs, P.1 to P.4, are the party&apos;s four characters.</extracomment>
        <translation>Personaggio</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Shown: the caption of the one tab over the inventory panel; the tab grows with it, so keep it short.</extracomment>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Items and money</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip over the inventory, the money and the C Points.</extracomment>
        <translation>Oggetti e denaro</translation>
    </message>
    <message>
        <source>Job:</source>
        <extracomment>Shown: the label before the box of the character&apos;s job (the game&apos;s word for a character&apos;s class), 20 px wide at 96 dpi.</extracomment>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Job</source>
        <extracomment>Spoken only: the screen-reader name of the job box.</extracomment>
        <translation>Job</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Shown: the label before the level box, 29 px wide at 96 dpi.</extracomment>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Spoken only: the screen-reader name of the level box.</extracomment>
        <translation>Liv., livello</translation>
    </message>
    <message>
        <source>Exp:</source>
        <extracomment>Shown: the label before the experience box, short for experience, 21 px wide at 96 dpi.</extracomment>
        <translation>Esp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <extracomment>Shown: the greyed experience box&apos;s text until a state file is loaded (the experience is shown, never edited), 73 px wide at 96 dpi.</extracomment>
        <translation>Più tardi…</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>Spoken only: the screen-reader name of the greyed experience box.</extracomment>
        <translation>Esp., esperienza</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <extracomment>Shown: a check box, ticked when the character has no status ailment; 81 px wide at 96 dpi with its box.</extracomment>
        <translation>Status OK</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Spoken only: the left of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, casella sinistra</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Spoken only: the right of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, casella destra</translation>
    </message>
    <message>
        <source>Skill:</source>
        <extracomment>Shown: the label before the skill box, 21 px wide at 96 dpi.</extracomment>
        <translation>Abil.:</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>Spoken only: the screen-reader name of the skill box.</extracomment>
        <translation>Abil., abilità</translation>
    </message>
    <message>
        <source>Hit %</source>
        <extracomment>Spoken only: the hit-rate box. &quot;Hit %&quot; stays as the game shows it; a translation may add its meaning after a comma.</extracomment>
        <translation>Hit %, precisione</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <extracomment>Spoken only: the evasion-rate box. &quot;Evd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>Evd %, schivata</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <extracomment>Spoken only: the left box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, casella sinistra</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <extracomment>Spoken only: the right box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, casella destra</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <extracomment>Spoken only: the left box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, casella sinistra</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <extracomment>Spoken only: the right box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, casella destra</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <extracomment>Spoken only: the left box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, casella sinistra</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <extracomment>Spoken only: the right box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, casella destra</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <extracomment>Spoken only: the left box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, casella sinistra</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <extracomment>Spoken only: the right box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, casella destra</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <extracomment>Spoken only: the left box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, casella sinistra</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <extracomment>Spoken only: the right box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, casella destra</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <extracomment>Spoken only: the magic-evasion box. &quot;MagEvd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagEvd %, schivata magica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <extracomment>Spoken only: the left box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, casella sinistra</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <extracomment>Spoken only: the right box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, casella destra</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <extracomment>Spoken only: the left box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, casella sinistra</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <extracomment>Spoken only: the right box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, casella destra</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <extracomment>Spoken only: the magic-defence box. &quot;MagDef&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagDef, difesa magica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <extracomment>Shown: the title of the frame around the inventory, the money and the C Points, 201 px wide at 96 dpi; &quot;&amp;&amp;&quot; draws one ampersand.</extracomment>
        <translation>Oggetti &amp;&amp; denaro</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <extracomment>Shown: the slot label at the first slot, 43 px wide at 96 dpi; after a step of the scroller the label shows &quot;Item #%1&quot;, in the same words.</extracomment>
        <translation>Ogg. #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <extracomment>Spoken only: the screen-reader name of the scroller that steps through the 32 inventory slots.</extracomment>
        <translation>Slot dell&apos;inventario</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>Shown: the label before the box of how many of the slot&apos;s item the party has, 40 px wide at 96 dpi.</extracomment>
        <translation>Quantità:</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Spoken only: the screen-reader name of the amount box.</extracomment>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Money:</source>
        <extracomment>Shown: the label before the money box, 35 px wide at 96 dpi.</extracomment>
        <translation>Denaro:</translation>
    </message>
    <message>
        <source>Money</source>
        <extracomment>Spoken only: the screen-reader name of the money box.</extracomment>
        <translation>Denaro</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <extracomment>Shown: a check box, ticked when the party may take every job; 89 px wide at 96 dpi with its box.</extracomment>
        <translation>Tutti i job</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <extracomment>Shown: a credit in the panel&apos;s corner, 38 px wide at 96 dpi; Dorvik is a name and stays.</extracomment>
        <translation>di Dorvik</translation>
    </message>
    <message>
        <source>No ailments</source>
        <extracomment>Spoken only: the &quot;No Ailments&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Nessuno status alterato</translation>
    </message>
    <message>
        <source>Have all jobs</source>
        <extracomment>Spoken only: the &quot;Have All Jobs&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Tutti i job</translation>
    </message>
</context>
<context>
    <name>SpokenValues</name>
    <message numerus="yes">
        <source>%1: %2, amount %n</source>
        <extracomment>Spoken only: what a screen reader says of the inventory scroller. %1 is the slot&apos;s caption without its colon (&quot;Item #02&quot;), %2 the item in it, %n how many of it the party has.</extracomment>
        <translation>
            <numerusform>%1: %2, quantità %n</numerusform>
            <numerusform>%1: %2, quantità %n</numerusform>
        </translation>
    </message>
    <message>
        <source>experience %1</source>
        <extracomment>Spoken only: said of the Level box, after the level. %1 is the character&apos;s experience points.</extracomment>
        <translation>esperienza %1</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). The heading of the credits that follow, who made this editor.</extracomment>
        <translation>Quendra(NES), a cura di:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit; the names&apos; column is the same as the next line&apos;s.</extracomment>
        <translation>Codice:  autori di Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit (who found where the file keeps each value); its names start in the same column as the line before.</extracomment>
        <translation>Offset:  team Vexlorn, tester</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is the version. &quot;Vexlorn&quot; is the program&apos;s name and stays.</extracomment>
        <translation>Vexlorn %1, editor di save state</translation>
    </message>
    <message>
        <source>Mail: see the project&apos;s tracker</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). Where to write to the authors.</extracomment>
        <translation>Contatti: tracker del progetto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is where the player&apos;s guide is: a path, or a file name beside the program.</extracomment>
        <translation>Doc: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <extracomment>Shown: the About window&apos;s title.</extracomment>
        <translation>Informazioni sull&apos;editor di Quendra (NES)</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>Spoken only: what a screen reader calls About&apos;s text, the credits and the version.</extracomment>
        <translation>Riconoscimenti</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <extracomment>Shown: the main window&apos;s title. Quendra is the game and NES its console; the version stays.</extracomment>
        <translation>Editor di save state di Quendra (NES) v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Shown: the menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>Shown: the File menu&apos;s command that opens a state file; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Shown: the File menu&apos;s command that writes the values shown into the state file loaded; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Shown: the File menu&apos;s command that closes the editor; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Shown: the menu bar&apos;s command that opens the About window (the version and the credits); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile aprire il save state
«%1»:
%2.

Non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile leggere il save state
«%1»:
%2.

Non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;:
%2.

Everything in it was read and is shown.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile chiudere il save state
«%1»:
%2.

Il contenuto è stato letto per intero ed è mostrato nella finestra.</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile aprire il save state
«%1»:
%2.

Non è stato scritto nulla. Le modifiche non sono andate perse: puoi riprovare a salvare.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile leggere il save state
«%1»:
%2.

Non è stato scritto nulla. Le modifiche non sono andate perse: puoi riprovare a salvare.</translation>
    </message>
    <message>
        <source>Could not write the state file
&quot;%1&quot;:
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile scrivere il save state
«%1»:
%2.

Il file potrebbe essere stato scritto solo in parte. Le modifiche non sono andate perse: puoi riprovare a salvare.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
&quot;%1&quot;:
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile completare la scrittura su disco del save state
«%1»:
%2.

Non è garantito che il file sia stato scritto in modo sicuro. Le modifiche non sono andate perse: puoi riprovare a salvare.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>I valori sono stati scritti nel save state
«%1»,
ma non è stato possibile rileggerlo:
%2.

La finestra mostra i valori che sono stati salvati.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
&quot;%1&quot;
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own.</extracomment>
        <translation>Vexlorn non è riuscito a leggere il contenuto del save state
«%1»:
i valori mostrati qui non provengono da questo file.

Se salvi, i valori mostrati qui sostituiranno quelli presenti nel file, quali che siano.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <extracomment>Shown: the kind of file in the file dialog&apos;s filter; Nesticle is the emulator and stays.</extracomment>
        <translation>Save state di Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Shown: the title of the warning box after Load failed.</extracomment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Shown: the title of the save question and of the warning boxes after Save failed.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Shown: the save question&apos;s button that saves anyway (Cancel, beside it, is Qt&apos;s own); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <extracomment>Shown: the slot label at every slot after a step of the scroller, 43 px wide at 96 dpi. %1 is the slot&apos;s number, 1 to 32; the first slot&apos;s label before a step is &quot;Item #01:&quot;, in the same words.</extracomment>
        <translation>Ogg. #%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>Spoken only: a screen reader says it after a save. %1 is the state file&apos;s name.</extracomment>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>This browser does not let web pages write into your files, so the saved state file comes as a download named &quot;%1&quot;.

Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser that lets no page write into a file. %1 is the state file&apos;s name.</extracomment>
        <translation>Questo browser non permette alle pagine web di scrivere nei tuoi file, quindi il save state aggiornato arriva come download con il nome «%1».

Mettilo al posto di quello vecchio, nella cartella da cui l&apos;emulatore legge i suoi save state.</translation>
    </message>
    <message>
        <source>Could not write into the state file
&quot;%1&quot;:
%2.

The saved state file comes as a download of the same name instead. Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser. %1 is the state file&apos;s name, on a line of its own; %2 the browser&apos;s reason, in the browser&apos;s words, on the next.</extracomment>
        <translation>Impossibile scrivere nel save state
«%1»:
%2.

Il save state aggiornato arriva invece come download con lo stesso nome. Mettilo al posto di quello vecchio, nella cartella da cui l&apos;emulatore legge i suoi save state.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;
after saving into it:
%2.

Your edits were written and flushed to the disk; the window still shows them.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Impossibile chiudere il save state
«%1»
dopo il salvataggio:
%2.

Le modifiche sono state scritte e salvate in modo sicuro su disco; la finestra continua a mostrarle.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;
and read it back, but could not close it:
%2.

The window shows what the file holds.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Il save state
«%1»
è stato salvato e riletto, ma non è stato possibile chiuderlo:
%2.

La finestra mostra il contenuto del file.</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>Shown: a line of the list of what a save replaces or what another program wrote during a save: the inventory, its 32 slots&apos; items and amounts.</extracomment>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but another program, such as the emulator, wrote to it during the save. The file now holds that program&apos;s values in:
%2

The window shows what the file holds; your edits there are not in it.</source>
        <extracomment>Shown in a warning box after a save. %1 is the state file&apos;s path, shown on a line of its own; %2 the list of what the other program wrote, one line each (P.1 to P.4, Items, C Points, Money).</extracomment>
        <translation>I valori sono stati scritti nel save state
«%1»,
ma durante il salvataggio un altro programma, per esempio l&apos;emulatore, lo ha modificato. Ora il file contiene i valori scritti da quel programma per:
%2

La finestra mostra il contenuto del file; le tue modifiche a questi valori non sono presenti nel file.</translation>
    </message>
    <message>
        <source>The state file
&quot;%1&quot;
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Overwrite replaces what it wrote in these values with the values shown here:
%2

Everything else that it wrote is kept.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own. %2 is the list of what the other program changed, one line each (P.1 to P.4, Items, C Points, Money, Have all jobs).</extracomment>
        <translation>Il save state
«%1»
è cambiato sul disco da quando è stato caricato: un altro programma, per esempio l&apos;emulatore, lo ha modificato.

Scegliendo «Sovrascrivi», quanto scritto da quel programma in questi valori viene sostituito dai valori mostrati qui:
%2

Tutte le altre modifiche fatte da quel programma vengono mantenute.</translation>
    </message>
    <message>
        <source>Could not open the chosen state file:
%1.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box when a web browser&apos;s file chooser failed. %1 is the browser&apos;s reason, in the browser&apos;s words.</extracomment>
        <translation>Impossibile aprire il save state scelto:
%1.

Non è stato letto nulla.</translation>
    </message>
</context>
</TS>

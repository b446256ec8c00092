<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip whose tabs, P.1 to P.4, are the party&apos;s four characters.</extracomment>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Shown: the caption of the one tab over the inventory panel; the tab grows with it, so keep it short.</extracomment>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Items and money</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip over the inventory, the money and the C Points.</extracomment>
        <translation>Objetos y dinero</translation>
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
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Spoken only: the screen-reader name of the level box.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Exp:</source>
        <extracomment>Shown: the label before the experience box, short for experience, 21 px wide at 96 dpi.</extracomment>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <extracomment>Shown: the greyed experience box&apos;s text until a state file is loaded (the experience is shown, never edited), 73 px wide at 96 dpi.</extracomment>
        <translation>Luego…</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>Spoken only: the screen-reader name of the greyed experience box.</extracomment>
        <translation>Exp., experiencia</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <extracomment>Shown: a check box, ticked when the character has no status ailment; 81 px wide at 96 dpi with its box.</extracomment>
        <translation>Sin estados</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Spoken only: the left of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, campo izquierdo</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Spoken only: the right of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, campo derecho</translation>
    </message>
    <message>
        <source>Skill:</source>
        <extracomment>Shown: the label before the skill box, 21 px wide at 96 dpi.</extracomment>
        <translation>Hab.:</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>Spoken only: the screen-reader name of the skill box.</extracomment>
        <translation>Hab., habilidad</translation>
    </message>
    <message>
        <source>Hit %</source>
        <extracomment>Spoken only: the hit-rate box. &quot;Hit %&quot; stays as the game shows it; a translation may add its meaning after a comma.</extracomment>
        <translation>Hit %, precisión</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <extracomment>Spoken only: the evasion-rate box. &quot;Evd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>Evd %, evasión</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <extracomment>Spoken only: the left box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, campo izquierdo</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <extracomment>Spoken only: the right box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, campo derecho</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <extracomment>Spoken only: the left box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, campo izquierdo</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <extracomment>Spoken only: the right box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, campo derecho</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <extracomment>Spoken only: the left box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, campo izquierdo</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <extracomment>Spoken only: the right box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, campo derecho</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <extracomment>Spoken only: the left box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, campo izquierdo</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <extracomment>Spoken only: the right box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, campo derecho</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <extracomment>Spoken only: the left box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, campo izquierdo</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <extracomment>Spoken only: the right box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, campo derecho</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <extracomment>Spoken only: the magic-evasion box. &quot;MagEvd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagEvd %, evasión mágica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <extracomment>Spoken only: the left box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, campo izquierdo</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <extracomment>Spoken only: the right box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, campo derecho</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <extracomment>Spoken only: the left box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, campo izquierdo</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <extracomment>Spoken only: the right box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, campo derecho</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <extracomment>Spoken only: the magic-defence box. &quot;MagDef&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagDef, defensa mágica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <extracomment>Shown: the title of the frame around the inventory, the money and the C Points, 201 px wide at 96 dpi; &quot;&amp;&amp;&quot; draws one ampersand.</extracomment>
        <translation>Objetos &amp;&amp; dinero</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <extracomment>Shown: the slot label at the first slot, 43 px wide at 96 dpi; after a step of the scroller the label shows &quot;Item #%1&quot;, in the same words.</extracomment>
        <translation>Obj. #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <extracomment>Spoken only: the screen-reader name of the scroller that steps through the 32 inventory slots.</extracomment>
        <translation>Casilla del inventario</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>Shown: the label before the box of how many of the slot&apos;s item the party has, 40 px wide at 96 dpi.</extracomment>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Spoken only: the screen-reader name of the amount box.</extracomment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Money:</source>
        <extracomment>Shown: the label before the money box, 35 px wide at 96 dpi.</extracomment>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Money</source>
        <extracomment>Spoken only: the screen-reader name of the money box.</extracomment>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <extracomment>Shown: a check box, ticked when the party may take every job; 89 px wide at 96 dpi with its box.</extracomment>
        <translation>Jobs: todos</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <extracomment>Shown: a credit in the panel&apos;s corner, 38 px wide at 96 dpi; Dorvik is a name and stays.</extracomment>
        <translation>por Dorvik</translation>
    </message>
    <message>
        <source>No ailments</source>
        <extracomment>Spoken only: the &quot;No Ailments&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Sin estados alterados</translation>
    </message>
    <message>
        <source>Have all jobs</source>
        <extracomment>Spoken only: the &quot;Have All Jobs&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Todos los jobs</translation>
    </message>
</context>
<context>
    <name>SpokenValues</name>
    <message numerus="yes">
        <source>%1: %2, amount %n</source>
        <extracomment>Spoken only: what a screen reader says of the inventory scroller. %1 is the slot&apos;s caption without its colon (&quot;Item #02&quot;), %2 the item in it, %n how many of it the party has.</extracomment>
        <translation>
            <numerusform>%1: %2, cantidad %n</numerusform>
            <numerusform>%1: %2, cantidad %n</numerusform>
        </translation>
    </message>
    <message>
        <source>experience %1</source>
        <extracomment>Spoken only: said of the Level box, after the level. %1 is the character&apos;s experience points.</extracomment>
        <translation>experiencia %1</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). The heading of the credits that follow, who made this editor.</extracomment>
        <translation>Quendra(NES) por:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit; the names&apos; column is the same as the next line&apos;s.</extracomment>
        <translation>Programación: autores de Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit (who found where the file keeps each value); its names start in the same column as the line before.</extracomment>
        <translation>Offsets:      Vexlorn y testers</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is the version. &quot;Vexlorn&quot; is the program&apos;s name and stays.</extracomment>
        <translation>Vexlorn %1, editor de estados</translation>
    </message>
    <message>
        <source>Mail: see the project&apos;s tracker</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). Where to write to the authors.</extracomment>
        <translation>Contacto: tracker del proyecto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is where the player&apos;s guide is: a path, or a file name beside the program.</extracomment>
        <translation>Guía: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <extracomment>Shown: the About window&apos;s title.</extracomment>
        <translation>Acerca del editor de Quendra (NES)</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>Spoken only: what a screen reader calls About&apos;s text, the credits and the version.</extracomment>
        <translation>Créditos</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <extracomment>Shown: the main window&apos;s title. Quendra is the game and NES its console; the version stays.</extracomment>
        <translation>Editor de estados guardados de Quendra (NES) v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Shown: the menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>Shown: the File menu&apos;s command that opens a state file; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Shown: the File menu&apos;s command that writes the values shown into the state file loaded; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Shown: the File menu&apos;s command that closes the editor; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Shown: the menu bar&apos;s command that opens the About window (the version and the credits); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo abrir el estado guardado
«%1»:
%2.

No se ha leído nada de él.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo leer el estado guardado
«%1»:
%2.

No se ha leído nada de él.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;:
%2.

Everything in it was read and is shown.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo cerrar el estado guardado
«%1»:
%2.

Se ha leído todo su contenido y se muestra en la ventana.</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo abrir el estado guardado
«%1»:
%2.

No se ha escrito nada. Tus cambios siguen intactos: puedes volver a intentar guardar.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo leer el estado guardado
«%1»:
%2.

No se ha escrito nada. Tus cambios siguen intactos: puedes volver a intentar guardar.</translation>
    </message>
    <message>
        <source>Could not write the state file
&quot;%1&quot;:
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo escribir en el estado guardado
«%1»:
%2.

Puede que el archivo haya quedado escrito solo en parte. Tus cambios siguen intactos: puedes volver a intentar guardar.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
&quot;%1&quot;:
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo terminar de escribir en el disco el estado guardado
«%1»:
%2.

Puede que el archivo no haya quedado escrito de forma segura. Tus cambios siguen intactos: puedes volver a intentar guardar.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Se han escrito los cambios en el estado guardado
«%1»,
pero no se ha podido volver a leer:
%2.

La ventana muestra los valores que se guardaron.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
&quot;%1&quot;
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own.</extracomment>
        <translation>Vexlorn no pudo leer lo que contiene el estado guardado
«%1»:
los valores que se muestran aquí no proceden de él.

Si guardas, estos valores sobrescribirán todo lo que haya ahora en el archivo.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <extracomment>Shown: the kind of file in the file dialog&apos;s filter; Nesticle is the emulator and stays.</extracomment>
        <translation>Estados guardados de Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Shown: the title of the warning box after Load failed.</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Shown: the title of the save question and of the warning boxes after Save failed.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Shown: the save question&apos;s button that saves anyway (Cancel, beside it, is Qt&apos;s own); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <extracomment>Shown: the slot label at every slot after a step of the scroller, 43 px wide at 96 dpi. %1 is the slot&apos;s number, 1 to 32; the first slot&apos;s label before a step is &quot;Item #01:&quot;, in the same words.</extracomment>
        <translation>Obj. #%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>Spoken only: a screen reader says it after a save. %1 is the state file&apos;s name.</extracomment>
        <translation>Se ha guardado %1.</translation>
    </message>
    <message>
        <source>This browser does not let web pages write into your files, so the saved state file comes as a download named &quot;%1&quot;.

Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser that lets no page write into a file. %1 is the state file&apos;s name.</extracomment>
        <translation>Este navegador no permite que las páginas web escriban en tus archivos, así que el estado guardado llega como una descarga llamada «%1».

Ponla en lugar del archivo anterior, en la carpeta donde el emulador lee sus estados guardados.</translation>
    </message>
    <message>
        <source>Could not write into the state file
&quot;%1&quot;:
%2.

The saved state file comes as a download of the same name instead. Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser. %1 is the state file&apos;s name, on a line of its own; %2 the browser&apos;s reason, in the browser&apos;s words, on the next.</extracomment>
        <translation>No se pudo escribir en el estado guardado
«%1»:
%2.

En su lugar, el estado guardado llega como una descarga con el mismo nombre. Ponla en lugar del archivo anterior, en la carpeta donde el emulador lee sus estados guardados.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;
after saving into it:
%2.

Your edits were written and flushed to the disk; the window still shows them.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>No se pudo cerrar el estado guardado
«%1»
después de guardar en él:
%2.

Tus cambios se han escrito y ya están guardados en el disco; la ventana los sigue mostrando.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;
and read it back, but could not close it:
%2.

The window shows what the file holds.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Se han escrito los cambios en el estado guardado
«%1»
y se ha vuelto a leer, pero no se ha podido cerrar:
%2.

La ventana muestra lo que contiene el archivo.</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>Shown: a line of the list of what a save replaces or what another program wrote during a save: the inventory, its 32 slots&apos; items and amounts.</extracomment>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but another program, such as the emulator, wrote to it during the save. The file now holds that program&apos;s values in:
%2

The window shows what the file holds; your edits there are not in it.</source>
        <extracomment>Shown in a warning box after a save. %1 is the state file&apos;s path, shown on a line of its own; %2 the list of what the other program wrote, one line each (P.1 to P.4, Items, C Points, Money).</extracomment>
        <translation>Se han escrito los cambios en el estado guardado
«%1»,
pero otro programa, como el emulador, ha escrito en él mientras se guardaba. Ahora el archivo contiene los valores de ese programa en:
%2

La ventana muestra lo que contiene el archivo; tus cambios en esos valores no están en él.</translation>
    </message>
    <message>
        <source>The state file
&quot;%1&quot;
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Overwrite replaces what it wrote in these values with the values shown here:
%2

Everything else that it wrote is kept.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own. %2 is the list of what the other program changed, one line each (P.1 to P.4, Items, C Points, Money, Have all jobs).</extracomment>
        <translation>El estado guardado
«%1»
ha cambiado en el disco desde que se cargó: otro programa, como el emulador, ha escrito en él.

«Sobrescribir» reemplaza lo que ese programa escribió en estos valores por los valores que se muestran aquí:
%2

Todo lo demás que escribió se conserva.</translation>
    </message>
    <message>
        <source>Could not open the chosen state file:
%1.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box when a web browser&apos;s file chooser failed. %1 is the browser&apos;s reason, in the browser&apos;s words.</extracomment>
        <translation>No se pudo abrir el estado guardado elegido:
%1.

No se ha leído nada de él.</translation>
    </message>
</context>
</TS>

<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>Objetos y dinero</translation>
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
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>Luego...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Exp., experiencia</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Sano</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP, casilla izquierda</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP, casilla derecha</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Hab.:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Hab., habilidad</translation>
    </message>
    <message>
        <source>Hit %</source>
        <translation>Hit %, puntería</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %, evasión</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR, casilla izquierda</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR, casilla derecha</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT, casilla izquierda</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT, casilla derecha</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD, casilla izquierda</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD, casilla derecha</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI, casilla izquierda</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI, casilla derecha</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT, casilla izquierda</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT, casilla derecha</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %, evasión mágica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT, casilla izquierda</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT, casilla derecha</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK, casilla izquierda</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK, casilla derecha</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef, defensa mágica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>Objetos &amp;&amp; dinero</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>Obj. #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>Casilla del inventario</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>Jobs: todos</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <translation>por: Dorvik</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <translation>Quendra(NES) por:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <translation>Programa: los autores de Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>Offsets:  equipo Vexlorn, testers</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1, editor de estados</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>Correo: ver tracker del proyecto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Docs: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>Acerca del editor de Quendra (NES)</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) Editor de estados guardados v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo abrir el archivo de estado
«%1»:
%2.

No se ha leído nada de él.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo leer el archivo de estado
«%1»:
%2.

No se ha leído nada de él.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo cerrar el archivo de estado
«%1»:
%2.

Todo su contenido se leyó y se muestra.</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo abrir el archivo de estado
«%1»:
%2.

No se ha escrito nada. Tus cambios se conservan: puedes volver a probar Guardar.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo leer el archivo de estado
«%1»:
%2.

No se ha escrito nada. Tus cambios se conservan: puedes volver a probar Guardar.</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo escribir el archivo de estado
«%1»:
%2.

Puede que el archivo se haya escrito solo en parte. Tus cambios se conservan: puedes volver a probar Guardar.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo volcar el archivo de estado al disco
«%1»:
%2.

Puede que el archivo no se haya escrito de forma segura. Tus cambios se conservan: puedes volver a probar Guardar.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>No se pudo cerrar el archivo de estado
«%1»:
%2.

Puede que el archivo se haya escrito solo en parte. Tus cambios se conservan: puedes volver a probar Guardar.</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Se guardó el archivo de estado
«%1»,
pero no se pudo volver a leer:
%2.

La ventana muestra los valores guardados.</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>El archivo de estado
«%1»
ha cambiado en el disco desde que se cargó: otro programa, como el emulador, ha escrito en él.

Al guardar, esos cambios se sustituyen por los valores que se muestran aquí.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Vexlorn no pudo leer lo que contiene el archivo de estado
«%1»:
los valores que se muestran aquí no proceden de él.

Al guardar, los valores que se muestran aquí se escriben sobre lo que contenga el archivo.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Estados de Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Obj. #%1</translation>
    </message>
</context>
</TS>
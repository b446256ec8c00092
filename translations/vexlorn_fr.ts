<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>Objets et argent</translation>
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
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niv., niveau</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>Plus tard...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Exp., expérience</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Sain</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP, case de gauche</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP, case de droite</translation>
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
        <translation>Hit %, précision</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %, esquive</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR, case de gauche</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR, case de droite</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT, case de gauche</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT, case de droite</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD, case de gauche</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD, case de droite</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI, case de gauche</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI, case de droite</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT, case de gauche</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT, case de droite</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %, esquive magique</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT, case de gauche</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT, case de droite</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK, case de gauche</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK, case de droite</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef, défense magique</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>Objets &amp;&amp; argent</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>Objet #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>Case d'inventaire</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantité:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>Tous les jobs</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <translation>par Dorvik</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <translation>Quendra(NES) par :</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <translation>Code :    les auteurs de Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>Offsets : équipe Vexlorn, testeurs</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1, éditeur de saves</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>Mail : voir le suivi du projet</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Docs : %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>À propos de l'éditeur Quendra (NES)</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) Éditeur de sauvegardes v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible d'ouvrir le fichier de sauvegarde
« %1 » :
%2.

Rien n'en a été lu.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible de lire le fichier de sauvegarde
« %1 » :
%2.

Rien n'en a été lu.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible de fermer le fichier de sauvegarde
« %1 » :
%2.

Tout son contenu a été lu et est affiché.</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible d'ouvrir le fichier de sauvegarde
« %1 » :
%2.

Rien n'a été écrit. Vos modifications sont conservées : vous pouvez réessayer Enregistrer.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible de lire le fichier de sauvegarde
« %1 » :
%2.

Rien n'a été écrit. Vos modifications sont conservées : vous pouvez réessayer Enregistrer.</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible d'écrire le fichier de sauvegarde
« %1 » :
%2.

Le fichier est peut-être écrit en partie seulement. Vos modifications sont conservées : vous pouvez réessayer Enregistrer.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible de transférer le fichier de sauvegarde sur le disque
« %1 » :
%2.

Le fichier n'est peut-être pas écrit en toute sécurité. Vos modifications sont conservées : vous pouvez réessayer Enregistrer.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Impossible de fermer le fichier de sauvegarde
« %1 » :
%2.

Le fichier est peut-être écrit en partie seulement. Vos modifications sont conservées : vous pouvez réessayer Enregistrer.</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Le fichier de sauvegarde a été enregistré
« %1 »,
mais n'a pas pu être relu :
%2.

La fenêtre affiche les valeurs enregistrées.</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Le fichier de sauvegarde
« %1 »
a changé sur le disque depuis son chargement : un autre programme, comme l'émulateur, y a écrit.

Enregistrer remplace ces changements par les valeurs affichées ici.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Vexlorn n'a pas pu lire le contenu du fichier de sauvegarde
« %1 » :
les valeurs affichées ici n'en proviennent pas.

Enregistrer écrit les valeurs affichées ici par-dessus tout ce que contient le fichier.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Sauvegardes Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Objet #%1</translation>
    </message>
</context>
</TS>
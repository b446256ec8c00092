<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip whose tabs, P.1 to P.4, are the party&apos;s four characters.</extracomment>
        <translation>Personagem</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Shown: the caption of the one tab over the inventory panel; the tab grows with it, so keep it short.</extracomment>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Items and money</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip over the inventory, the money and the C Points.</extracomment>
        <translation>Itens e dinheiro</translation>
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
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Spoken only: the screen-reader name of the level box.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Exp:</source>
        <extracomment>Shown: the label before the experience box, short for experience, 21 px wide at 96 dpi.</extracomment>
        <translation>Exp:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <extracomment>Shown: the greyed experience box&apos;s text until a state file is loaded (the experience is shown, never edited), 73 px wide at 96 dpi.</extracomment>
        <translation>Depois…</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>Spoken only: the screen-reader name of the greyed experience box.</extracomment>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <extracomment>Shown: a check box, ticked when the character has no status ailment; 81 px wide at 96 dpi with its box.</extracomment>
        <translation>Sem status</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Spoken only: the left of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, campo da esquerda</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Spoken only: the right of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP, campo da direita</translation>
    </message>
    <message>
        <source>Skill:</source>
        <extracomment>Shown: the label before the skill box, 21 px wide at 96 dpi.</extracomment>
        <translation>Hab:</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>Spoken only: the screen-reader name of the skill box.</extracomment>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>Hit %</source>
        <extracomment>Spoken only: the hit-rate box. &quot;Hit %&quot; stays as the game shows it; a translation may add its meaning after a comma.</extracomment>
        <translation>Hit %, precisão</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <extracomment>Spoken only: the evasion-rate box. &quot;Evd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>Evd %, esquiva</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <extracomment>Spoken only: the left box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, campo da esquerda</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <extracomment>Spoken only: the right box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR, campo da direita</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <extracomment>Spoken only: the left box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, campo da esquerda</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <extracomment>Spoken only: the right box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT, campo da direita</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <extracomment>Spoken only: the left box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, campo da esquerda</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <extracomment>Spoken only: the right box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD, campo da direita</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <extracomment>Spoken only: the left box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, campo da esquerda</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <extracomment>Spoken only: the right box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI, campo da direita</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <extracomment>Spoken only: the left box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, campo da esquerda</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <extracomment>Spoken only: the right box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT, campo da direita</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <extracomment>Spoken only: the magic-evasion box. &quot;MagEvd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagEvd %, esquiva mágica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <extracomment>Spoken only: the left box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, campo da esquerda</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <extracomment>Spoken only: the right box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT, campo da direita</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <extracomment>Spoken only: the left box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, campo da esquerda</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <extracomment>Spoken only: the right box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK, campo da direita</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <extracomment>Spoken only: the magic-defence box. &quot;MagDef&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagDef, defesa mágica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <extracomment>Shown: the title of the frame around the inventory, the money and the C Points, 201 px wide at 96 dpi; &quot;&amp;&amp;&quot; draws one ampersand.</extracomment>
        <translation>Itens &amp;&amp; dinheiro</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <extracomment>Shown: the slot label at the first slot, 43 px wide at 96 dpi; after a step of the scroller the label shows &quot;Item #%1&quot;, in the same words.</extracomment>
        <translation>Item #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <extracomment>Spoken only: the screen-reader name of the scroller that steps through the 32 inventory slots.</extracomment>
        <translation>Espaço do inventário</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>Shown: the label before the box of how many of the slot&apos;s item the party has, 40 px wide at 96 dpi.</extracomment>
        <translation>Quant:</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Spoken only: the screen-reader name of the amount box.</extracomment>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Money:</source>
        <extracomment>Shown: the label before the money box, 35 px wide at 96 dpi.</extracomment>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Money</source>
        <extracomment>Spoken only: the screen-reader name of the money box.</extracomment>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <extracomment>Shown: a check box, ticked when the party may take every job; 89 px wide at 96 dpi with its box.</extracomment>
        <translation>Todos os jobs</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <extracomment>Shown: a credit in the panel&apos;s corner, 38 px wide at 96 dpi; Dorvik is a name and stays.</extracomment>
        <translation>por Dorvik</translation>
    </message>
    <message>
        <source>No ailments</source>
        <extracomment>Spoken only: the &quot;No Ailments&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Sem status negativos</translation>
    </message>
    <message>
        <source>Have all jobs</source>
        <extracomment>Spoken only: the &quot;Have All Jobs&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>Todos os jobs</translation>
    </message>
</context>
<context>
    <name>SpokenValues</name>
    <message numerus="yes">
        <source>%1: %2, amount %n</source>
        <extracomment>Spoken only: what a screen reader says of the inventory scroller. %1 is the slot&apos;s caption without its colon (&quot;Item #02&quot;), %2 the item in it, %n how many of it the party has.</extracomment>
        <translation>
            <numerusform>%1: %2, quantidade %n</numerusform>
            <numerusform>%1: %2, quantidade %n</numerusform>
        </translation>
    </message>
    <message>
        <source>experience %1</source>
        <extracomment>Spoken only: said of the Level box, after the level. %1 is the character&apos;s experience points.</extracomment>
        <translation>experiência %1</translation>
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
        <translation>Código:  autores do Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit (who found where the file keeps each value); its names start in the same column as the line before.</extracomment>
        <translation>Offsets: equipe Vexlorn, testers</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is the version. &quot;Vexlorn&quot; is the program&apos;s name and stays.</extracomment>
        <translation>Vexlorn %1, editor de save state</translation>
    </message>
    <message>
        <source>Mail: see the project&apos;s tracker</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). Where to write to the authors.</extracomment>
        <translation>E-mail: veja o tracker do projeto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is where the player&apos;s guide is: a path, or a file name beside the program.</extracomment>
        <translation>Guia: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <extracomment>Shown: the About window&apos;s title.</extracomment>
        <translation>Sobre o Editor de Quendra (NES)</translation>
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
        <translation>Editor de save states de Quendra (NES) v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Shown: the menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>Shown: the File menu&apos;s command that opens a state file; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Shown: the File menu&apos;s command that writes the values shown into the state file loaded; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Shown: the File menu&apos;s command that closes the editor; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Shown: the menu bar&apos;s command that opens the About window (the version and the credits); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível abrir o save state
“%1”:
%2.

Nenhum dado foi carregado.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível ler o save state
“%1”:
%2.

Nenhum dado foi carregado.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;:
%2.

Everything in it was read and is shown.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível fechar o save state
“%1”:
%2.

Todo o conteúdo foi carregado e aparece na janela.</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível abrir o save state
“%1”:
%2.

Nada foi gravado. Suas alterações não foram perdidas: você pode tentar salvar de novo.</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível ler o save state
“%1”:
%2.

Nada foi gravado. Suas alterações não foram perdidas: você pode tentar salvar de novo.</translation>
    </message>
    <message>
        <source>Could not write the state file
&quot;%1&quot;:
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível gravar o save state
“%1”:
%2.

O arquivo pode ter sido gravado só em parte. Suas alterações não foram perdidas: você pode tentar salvar de novo.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
&quot;%1&quot;:
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível concluir a gravação no disco do save state
“%1”:
%2.

Não há garantia de que o arquivo tenha sido gravado corretamente. Suas alterações não foram perdidas: você pode tentar salvar de novo.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>O save state
“%1”
foi salvo, mas não foi possível relê-lo:
%2.

A janela mostra os valores que foram salvos.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
&quot;%1&quot;
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own.</extracomment>
        <translation>O Vexlorn não conseguiu ler o conteúdo do save state
“%1”.
Os valores mostrados aqui não vieram desse arquivo.

Se você salvar, os valores mostrados aqui serão gravados por cima do que houver no arquivo.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <extracomment>Shown: the kind of file in the file dialog&apos;s filter; Nesticle is the emulator and stays.</extracomment>
        <translation>Save states do Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Shown: the title of the warning box after Load failed.</extracomment>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Shown: the title of the save question and of the warning boxes after Save failed.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Shown: the save question&apos;s button that saves anyway (Cancel, beside it, is Qt&apos;s own); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <extracomment>Shown: the slot label at every slot after a step of the scroller, 43 px wide at 96 dpi. %1 is the slot&apos;s number, 1 to 32; the first slot&apos;s label before a step is &quot;Item #01:&quot;, in the same words.</extracomment>
        <translation>Item #%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>Spoken only: a screen reader says it after a save. %1 is the state file&apos;s name.</extracomment>
        <translation>%1 foi salvo.</translation>
    </message>
    <message>
        <source>This browser does not let web pages write into your files, so the saved state file comes as a download named &quot;%1&quot;.

Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser that lets no page write into a file. %1 is the state file&apos;s name.</extracomment>
        <translation>Este navegador não permite que páginas da web gravem nos seus arquivos, então o save state salvo vem como um download chamado “%1”.

Coloque-o no lugar do arquivo antigo, na pasta onde o emulador lê os save states.</translation>
    </message>
    <message>
        <source>Could not write into the state file
&quot;%1&quot;:
%2.

The saved state file comes as a download of the same name instead. Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser. %1 is the state file&apos;s name, on a line of its own; %2 the browser&apos;s reason, in the browser&apos;s words, on the next.</extracomment>
        <translation>Não foi possível gravar no save state
“%1”:
%2.

Em vez disso, o save state salvo vem como um download com o mesmo nome. Coloque-o no lugar do arquivo antigo, na pasta onde o emulador lê os save states.</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;
after saving into it:
%2.

Your edits were written and flushed to the disk; the window still shows them.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>Não foi possível fechar o save state
“%1”
depois de salvar nele:
%2.

Suas alterações foram gravadas e a gravação no disco foi concluída; a janela continua mostrando essas alterações.</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;
and read it back, but could not close it:
%2.

The window shows what the file holds.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>O save state
“%1”
foi salvo e relido, mas não foi possível fechá-lo:
%2.

A janela mostra o que o arquivo contém.</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>Shown: a line of the list of what a save replaces or what another program wrote during a save: the inventory, its 32 slots&apos; items and amounts.</extracomment>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but another program, such as the emulator, wrote to it during the save. The file now holds that program&apos;s values in:
%2

The window shows what the file holds; your edits there are not in it.</source>
        <extracomment>Shown in a warning box after a save. %1 is the state file&apos;s path, shown on a line of its own; %2 the list of what the other program wrote, one line each (P.1 to P.4, Items, C Points, Money).</extracomment>
        <translation>O save state
“%1”
foi salvo, mas outro programa, como o emulador, gravou nele durante o salvamento. Agora o arquivo contém os valores desse programa em:
%2

A janela mostra o que o arquivo contém; suas alterações nesses valores não estão no arquivo.</translation>
    </message>
    <message>
        <source>The state file
&quot;%1&quot;
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Overwrite replaces what it wrote in these values with the values shown here:
%2

Everything else that it wrote is kept.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own. %2 is the list of what the other program changed, one line each (P.1 to P.4, Items, C Points, Money, Have all jobs).</extracomment>
        <translation>O save state
“%1”
foi modificado no disco desde que foi carregado: outro programa, como o emulador, gravou nele.

“Sobrescrever” substitui o que esse programa gravou nestes valores pelos valores mostrados aqui:
%2

Tudo o que ele gravou fora desses valores é mantido.</translation>
    </message>
    <message>
        <source>Could not open the chosen state file:
%1.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box when a web browser&apos;s file chooser failed. %1 is the browser&apos;s reason, in the browser&apos;s words.</extracomment>
        <translation>Não foi possível abrir o save state escolhido:
%1.

Nada foi lido dele.</translation>
    </message>
</context>
</TS>

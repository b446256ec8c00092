<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>Personagem</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>Itens e dinheiro</translation>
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
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>Exp.:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>Depois...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Exp., experiência</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Saudável</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP, caixa esquerda</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP, caixa direita</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Hab.:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Hab., habilidade</translation>
    </message>
    <message>
        <source>Hit %</source>
        <translation>Hit %, precisão</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %, esquiva</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR, caixa esquerda</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR, caixa direita</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT, caixa esquerda</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT, caixa direita</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD, caixa esquerda</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD, caixa direita</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI, caixa esquerda</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI, caixa direita</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT, caixa esquerda</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT, caixa direita</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %, esquiva mágica</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT, caixa esquerda</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT, caixa direita</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK, caixa esquerda</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK, caixa direita</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef, defesa mágica</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>Itens &amp;&amp; dinheiro</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>Item #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>Espaço do inventário</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quant.:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quant., quantidade</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinheiro:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>Todos os jobs</translation>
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
        <translation>Código:  autores do Vexlorn</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>Offsets: equipe Vexlorn, testers</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1, editor de estados</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>E-mail: veja o tracker do projeto</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Docs: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>Sobre o editor Quendra (NES)</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) Editor de save states v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível abrir o arquivo de estado
"%1":
%2.

Nada foi lido dele.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível ler o arquivo de estado
"%1":
%2.

Nada foi lido dele.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível fechar o arquivo de estado
"%1":
%2.

Tudo o que ele contém foi lido e é mostrado.</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível abrir o arquivo de estado
"%1":
%2.

Nada foi gravado. Suas alterações foram mantidas: você pode tentar Salvar de novo.</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível ler o arquivo de estado
"%1":
%2.

Nada foi gravado. Suas alterações foram mantidas: você pode tentar Salvar de novo.</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível gravar o arquivo de estado
"%1":
%2.

O arquivo pode ter sido gravado só em parte. Suas alterações foram mantidas: você pode tentar Salvar de novo.</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível descarregar o arquivo de estado no disco
"%1":
%2.

O arquivo pode não ter sido gravado com segurança. Suas alterações foram mantidas: você pode tentar Salvar de novo.</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>Não foi possível fechar o arquivo de estado
"%1":
%2.

O arquivo pode ter sido gravado só em parte. Suas alterações foram mantidas: você pode tentar Salvar de novo.</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>O arquivo de estado foi salvo
"%1",
mas não pôde ser lido de novo:
%2.

A janela mostra os valores que foram salvos.</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>O arquivo de estado
"%1"
foi alterado no disco desde que foi carregado: outro programa, como o emulador, gravou nele.

Salvar substitui essas alterações pelos valores mostrados aqui.</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>O Vexlorn não conseguiu ler o que o arquivo de estado
"%1"
contém: os valores mostrados aqui não vieram dele.

Salvar grava os valores mostrados aqui por cima do que o arquivo contiver.</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Estados do Nesticle</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>Item #%1</translation>
    </message>
</context>
</TS>
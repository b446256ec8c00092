<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Items and money</source>
        <translation>道具とお金</translation>
    </message>
    <message>
        <source>Job:</source>
        <translation>職業</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>職業</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Lv:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lv、レベル</translation>
    </message>
    <message>
        <source>Exp:</source>
        <translation>経験:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <translation>次回...</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>経験値</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>異常なし</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <translation>HP、左の欄</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <translation>HP、右の欄</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>技能:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>技能</translation>
    </message>
    <message>
        <source>Hit %</source>
        <translation>Hit %、命中率</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <translation>Evd %、回避率</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <translation>STR、左の欄</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <translation>STR、右の欄</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <translation>INT、左の欄</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <translation>INT、右の欄</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <translation>GRD、左の欄</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <translation>GRD、右の欄</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <translation>AGI、左の欄</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <translation>AGI、右の欄</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <translation>SPT、左の欄</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <translation>SPT、右の欄</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <translation>MagEvd %、魔法回避率</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <translation>VIT、左の欄</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <translation>VIT、右の欄</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <translation>ATK、左の欄</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <translation>ATK、右の欄</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <translation>MagDef、魔法防御</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <translation>道具とお金</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <translation>道具 #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <translation>道具欄</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>個数:</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>所持金:</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <translation>全職業取得</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <translation>作: Dorvik</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <translation>Quendra(NES) by:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <translation>プログラム: Vexlorn の作者たち</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <translation>オフセット: Vexlorn チーム、テスター</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <translation>Vexlorn %1 ステートセーブ エディター</translation>
    </message>
    <message>
        <source>Mail: see the project's tracker</source>
        <translation>メール: プロジェクトのトラッカーを参照</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <translation>Docs: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <translation>Quendra (NES) エディターについて</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <translation>Quendra (NES) ステートセーブ エディター v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを開けませんでした
「%1」
%2

何も読み込んでいません。</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was read from it.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを読み込めませんでした
「%1」
%2

何も読み込んでいません。</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

Everything in it was read and is shown.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを閉じられませんでした
「%1」
%2

内容はすべて読み込まれ、表示されています。</translation>
    </message>
    <message>
        <source>Could not open the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを開けませんでした
「%1」
%2

何も書き込んでいません。編集内容はそのまま残っているので、もう一度「保存」を試せます。</translation>
    </message>
    <message>
        <source>Could not read the state file
"%1":
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを読み込めませんでした
「%1」
%2

何も書き込んでいません。編集内容はそのまま残っているので、もう一度「保存」を試せます。</translation>
    </message>
    <message>
        <source>Could not write the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルに書き込めませんでした
「%1」
%2

ファイルは一部だけ書き込まれている可能性があります。編集内容はそのまま残っているので、もう一度「保存」を試せます。</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
"%1":
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルをディスクに確実に書き込めませんでした
「%1」
%2

ファイルが安全に書き込まれていない可能性があります。編集内容はそのまま残っているので、もう一度「保存」を試せます。</translation>
    </message>
    <message>
        <source>Could not close the state file
"%1":
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを閉じられませんでした
「%1」
%2

ファイルは一部だけ書き込まれている可能性があります。編集内容はそのまま残っているので、もう一度「保存」を試せます。</translation>
    </message>
    <message>
        <source>Saved the state file
"%1",
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>%1 is the state file's path, %2 the system's reason, in the system's words.</extracomment>
        <translation>ステートファイルを保存しましたが
「%1」
読み込み直せませんでした:
%2

ウィンドウには保存した値が表示されています。</translation>
    </message>
    <message>
        <source>The state file
"%1"
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Saving replaces those changes with the values shown here.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>ステートファイル
「%1」
は、読み込んだ後にディスク上で変更されています。エミュレーターなど別のプログラムが書き込みました。

保存すると、その変更はここに表示されている値で置き換えられます。</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
"%1"
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>%1 is the state file's path.</extracomment>
        <translation>Vexlorn はステートファイル
「%1」
の内容を読み込めませんでした。ここに表示されている値はこのファイルのものではありません。

保存すると、ファイルの内容に関係なく、ここに表示されている値で上書きされます。</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <translation>Nesticle ステート</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <translation>道具 #%1</translation>
    </message>
</context>
</TS>
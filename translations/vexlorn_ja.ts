<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>EditorLayout</name>
    <message>
        <source>Character</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip whose tabs, P.1 to P.4, are the party&apos;s four characters.</extracomment>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>Misc.</source>
        <extracomment>Shown: the caption of the one tab over the inventory panel; the tab grows with it, so keep it short.</extracomment>
        <translation>その他</translation>
    </message>
    <message>
        <source>Items and money</source>
        <extracomment>Spoken only: what a screen reader calls the tab strip over the inventory, the money and the C Points.</extracomment>
        <translation>道具と所持金</translation>
    </message>
    <message>
        <source>Job:</source>
        <extracomment>Shown: the label before the box of the character&apos;s job (the game&apos;s word for a character&apos;s class), 20 px wide at 96 dpi.</extracomment>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Job</source>
        <extracomment>Spoken only: the screen-reader name of the job box.</extracomment>
        <translation>Job、ジョブ</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Shown: the label before the level box, 29 px wide at 96 dpi.</extracomment>
        <translation>Lv:</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Spoken only: the screen-reader name of the level box.</extracomment>
        <translation>Lv、レベル</translation>
    </message>
    <message>
        <source>Exp:</source>
        <extracomment>Shown: the label before the experience box, short for experience, 21 px wide at 96 dpi.</extracomment>
        <translation>経験:</translation>
    </message>
    <message>
        <source>Next time...</source>
        <extracomment>Shown: the greyed experience box&apos;s text until a state file is loaded (the experience is shown, never edited), 73 px wide at 96 dpi.</extracomment>
        <translation>次回…</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>Spoken only: the screen-reader name of the greyed experience box.</extracomment>
        <translation>経験値</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <extracomment>Shown: a check box, ticked when the character has no status ailment; 81 px wide at 96 dpi with its box.</extracomment>
        <translation>異常なし</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Spoken only: the left of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP、左の欄</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Spoken only: the right of the two HP boxes. HP stays as the game shows it.</extracomment>
        <translation>HP、右の欄</translation>
    </message>
    <message>
        <source>Skill:</source>
        <extracomment>Shown: the label before the skill box, 21 px wide at 96 dpi.</extracomment>
        <translation>技能:</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>Spoken only: the screen-reader name of the skill box.</extracomment>
        <translation>技能</translation>
    </message>
    <message>
        <source>Hit %</source>
        <extracomment>Spoken only: the hit-rate box. &quot;Hit %&quot; stays as the game shows it; a translation may add its meaning after a comma.</extracomment>
        <translation>Hit %、命中率</translation>
    </message>
    <message>
        <source>Evd %, evasion</source>
        <extracomment>Spoken only: the evasion-rate box. &quot;Evd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>Evd %、回避率</translation>
    </message>
    <message>
        <source>STR, left box</source>
        <extracomment>Spoken only: the left box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR、左の欄</translation>
    </message>
    <message>
        <source>STR, right box</source>
        <extracomment>Spoken only: the right box of the STR pair. STR stays as the game shows it.</extracomment>
        <translation>STR、右の欄</translation>
    </message>
    <message>
        <source>INT, left box</source>
        <extracomment>Spoken only: the left box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT、左の欄</translation>
    </message>
    <message>
        <source>INT, right box</source>
        <extracomment>Spoken only: the right box of the INT pair. INT stays as the game shows it.</extracomment>
        <translation>INT、右の欄</translation>
    </message>
    <message>
        <source>GRD, left box</source>
        <extracomment>Spoken only: the left box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD、左の欄</translation>
    </message>
    <message>
        <source>GRD, right box</source>
        <extracomment>Spoken only: the right box of the GRD pair. GRD stays as the game shows it.</extracomment>
        <translation>GRD、右の欄</translation>
    </message>
    <message>
        <source>AGI, left box</source>
        <extracomment>Spoken only: the left box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI、左の欄</translation>
    </message>
    <message>
        <source>AGI, right box</source>
        <extracomment>Spoken only: the right box of the AGI pair. AGI stays as the game shows it.</extracomment>
        <translation>AGI、右の欄</translation>
    </message>
    <message>
        <source>SPT, left box</source>
        <extracomment>Spoken only: the left box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT、左の欄</translation>
    </message>
    <message>
        <source>SPT, right box</source>
        <extracomment>Spoken only: the right box of the SPT pair. SPT stays as the game shows it.</extracomment>
        <translation>SPT、右の欄</translation>
    </message>
    <message>
        <source>MagEvd %, magic evasion</source>
        <extracomment>Spoken only: the magic-evasion box. &quot;MagEvd %&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagEvd %、魔法回避率</translation>
    </message>
    <message>
        <source>VIT, left box</source>
        <extracomment>Spoken only: the left box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT、左の欄</translation>
    </message>
    <message>
        <source>VIT, right box</source>
        <extracomment>Spoken only: the right box of the VIT pair. VIT stays as the game shows it.</extracomment>
        <translation>VIT、右の欄</translation>
    </message>
    <message>
        <source>ATK, left box</source>
        <extracomment>Spoken only: the left box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK、左の欄</translation>
    </message>
    <message>
        <source>ATK, right box</source>
        <extracomment>Spoken only: the right box of the ATK pair. ATK stays as the game shows it.</extracomment>
        <translation>ATK、右の欄</translation>
    </message>
    <message>
        <source>MagDef, magic defence</source>
        <extracomment>Spoken only: the magic-defence box. &quot;MagDef&quot; stays as the game shows it; the words after the comma say what it means.</extracomment>
        <translation>MagDef、魔法防御</translation>
    </message>
    <message>
        <source>Items &amp;&amp; Money</source>
        <extracomment>Shown: the title of the frame around the inventory, the money and the C Points, 201 px wide at 96 dpi; &quot;&amp;&amp;&quot; draws one ampersand.</extracomment>
        <translation>道具と所持金</translation>
    </message>
    <message>
        <source>Item #01:</source>
        <extracomment>Shown: the slot label at the first slot, 43 px wide at 96 dpi; after a step of the scroller the label shows &quot;Item #%1&quot;, in the same words.</extracomment>
        <translation>道具 #01:</translation>
    </message>
    <message>
        <source>Inventory slot</source>
        <extracomment>Spoken only: the screen-reader name of the scroller that steps through the 32 inventory slots.</extracomment>
        <translation>道具欄</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>Shown: the label before the box of how many of the slot&apos;s item the party has, 40 px wide at 96 dpi.</extracomment>
        <translation>個数:</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>Spoken only: the screen-reader name of the amount box.</extracomment>
        <translation>個数</translation>
    </message>
    <message>
        <source>Money:</source>
        <extracomment>Shown: the label before the money box, 35 px wide at 96 dpi.</extracomment>
        <translation>所持金:</translation>
    </message>
    <message>
        <source>Money</source>
        <extracomment>Spoken only: the screen-reader name of the money box.</extracomment>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Have All Jobs</source>
        <extracomment>Shown: a check box, ticked when the party may take every job; 89 px wide at 96 dpi with its box.</extracomment>
        <translation>全ジョブ取得</translation>
    </message>
    <message>
        <source>by: Dorvik</source>
        <extracomment>Shown: a credit in the panel&apos;s corner, 38 px wide at 96 dpi; Dorvik is a name and stays.</extracomment>
        <translation>作: Dorvik</translation>
    </message>
    <message>
        <source>No ailments</source>
        <extracomment>Spoken only: the &quot;No Ailments&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>状態異常なし</translation>
    </message>
    <message>
        <source>Have all jobs</source>
        <extracomment>Spoken only: the &quot;Have All Jobs&quot; check box&apos;s screen-reader name, whole where its caption is short.</extracomment>
        <translation>全ジョブ取得</translation>
    </message>
</context>
<context>
    <name>SpokenValues</name>
    <message numerus="yes">
        <source>%1: %2, amount %n</source>
        <extracomment>Spoken only: what a screen reader says of the inventory scroller. %1 is the slot&apos;s caption without its colon (&quot;Item #02&quot;), %2 the item in it, %n how many of it the party has.</extracomment>
        <translation>
            <numerusform>%1：%2、個数 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>experience %1</source>
        <extracomment>Spoken only: said of the Level box, after the level. %1 is the character&apos;s experience points.</extracomment>
        <translation>経験値 %1</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmAbout</name>
    <message>
        <source>Quendra(NES) by:</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). The heading of the credits that follow, who made this editor.</extracomment>
        <translation>Quendra(NES) by:</translation>
    </message>
    <message>
        <source>Programming: The Vexlorn authors</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit; the names&apos; column is the same as the next line&apos;s.</extracomment>
        <translation>プログラム：Vexlorn 開発者一同</translation>
    </message>
    <message>
        <source>Offsets:     Vexlorn team, testers</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). A credit (who found where the file keeps each value); its names start in the same column as the line before.</extracomment>
        <translation>データ解析：Vexlorn チーム、テスター</translation>
    </message>
    <message>
        <source>Vexlorn %1, a save state editor</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is the version. &quot;Vexlorn&quot; is the program&apos;s name and stays.</extracomment>
        <translation>ステートセーブ エディター Vexlorn %1</translation>
    </message>
    <message>
        <source>Mail: see the project&apos;s tracker</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). Where to write to the authors.</extracomment>
        <translation>連絡先：プロジェクトのトラッカーまで</translation>
    </message>
    <message>
        <source>Docs: %1</source>
        <extracomment>Shown: a line of About&apos;s text, in a fixed-width face, 245 px wide at 96 dpi (what the window shows of it). %1 is where the player&apos;s guide is: a path, or a file name beside the program.</extracomment>
        <translation>Docs: %1</translation>
    </message>
    <message>
        <source>About Quendra (NES) Editor</source>
        <extracomment>Shown: the About window&apos;s title.</extracomment>
        <translation>Quendra (NES) エディターのバージョン情報</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>Spoken only: what a screen reader calls About&apos;s text, the credits and the version.</extracomment>
        <translation>クレジット</translation>
    </message>
</context>
<context>
    <name>vexlorn::frmEditor</name>
    <message>
        <source>Quendra (NES) Save State Editor v1.0</source>
        <extracomment>Shown: the main window&apos;s title. Quendra is the game and NES its console; the version stays.</extracomment>
        <translation>Quendra (NES) ステートセーブ エディター v1.0</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Shown: the menu bar&apos;s one menu; &quot;&amp;&quot; marks its access key (Alt and the letter).</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>Shown: the File menu&apos;s command that opens a state file; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>Shown: the File menu&apos;s command that writes the values shown into the state file loaded; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Shown: the File menu&apos;s command that closes the editor; &quot;&amp;&quot; marks its access key, unlike the other two.</extracomment>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Shown: the menu bar&apos;s command that opens the About window (the version and the credits); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを開けませんでした：
「%1」
理由：%2

このファイルからは何も読み込んでいません。</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを読み込めませんでした：
「%1」
理由：%2

このファイルからは何も読み込んでいません。</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;:
%2.

Everything in it was read and is shown.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを閉じられませんでした：
「%1」
理由：%2

内容はすべて読み込まれ、ウィンドウに表示されています。</translation>
    </message>
    <message>
        <source>Could not open the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを開けませんでした：
「%1」
理由：%2

ファイルには何も書き込まれていません。編集内容はそのまま残っています。もう一度保存をお試しください。</translation>
    </message>
    <message>
        <source>Could not read the state file
&quot;%1&quot;:
%2.

Nothing was written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを読み込めませんでした：
「%1」
理由：%2

ファイルには何も書き込まれていません。編集内容はそのまま残っています。もう一度保存をお試しください。</translation>
    </message>
    <message>
        <source>Could not write the state file
&quot;%1&quot;:
%2.

The file may be partly written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルに書き込めませんでした：
「%1」
理由：%2

ファイルが途中までしか書き込まれていない可能性があります。編集内容はそのまま残っています。もう一度保存をお試しください。</translation>
    </message>
    <message>
        <source>Could not flush the state file to the disk
&quot;%1&quot;:
%2.

The file may not be safely written. Your edits are kept: you can try Save again.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルをディスクへ確実に書き込めませんでした：
「%1」
理由：%2

ファイルが正しく保存されていない可能性があります。編集内容はそのまま残っています。もう一度保存をお試しください。</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but could not read it back:
%2.

The window shows the values that were saved.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを保存しました：
「%1」
ただし、保存した内容を読み込み直せませんでした。
理由：%2

ウィンドウには保存した値が表示されています。</translation>
    </message>
    <message>
        <source>Vexlorn could not read what the state file
&quot;%1&quot;
holds: the values shown here did not come from it.

Saving writes the values shown here over whatever the file holds.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own.</extracomment>
        <translation>Vexlorn は次のステートファイルの内容を読み取れませんでした：
「%1」
ここに表示されている値は、このファイルから読み込んだものではありません。

このまま保存すると、ファイルに何が書かれていても、ここに表示されている値で上書きされます。</translation>
    </message>
    <message>
        <source>Nesticle States</source>
        <extracomment>Shown: the kind of file in the file dialog&apos;s filter; Nesticle is the emulator and stays.</extracomment>
        <translation>Nesticle ステートファイル</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Shown: the title of the warning box after Load failed.</extracomment>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Shown: the title of the save question and of the warning boxes after Save failed.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <extracomment>Shown: the save question&apos;s button that saves anyway (Cancel, beside it, is Qt&apos;s own); &quot;&amp;&quot; marks its access key.</extracomment>
        <translation>上書き保存(&amp;O)</translation>
    </message>
    <message>
        <source>Item #%1</source>
        <extracomment>Shown: the slot label at every slot after a step of the scroller, 43 px wide at 96 dpi. %1 is the slot&apos;s number, 1 to 32; the first slot&apos;s label before a step is &quot;Item #01:&quot;, in the same words.</extracomment>
        <translation>道具 #%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <extracomment>Spoken only: a screen reader says it after a save. %1 is the state file&apos;s name.</extracomment>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>This browser does not let web pages write into your files, so the saved state file comes as a download named &quot;%1&quot;.

Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser that lets no page write into a file. %1 is the state file&apos;s name.</extracomment>
        <translation>このブラウザーでは、Webページからファイルに直接書き込むことができません。そのため、保存したステートファイルは「%1」という名前でダウンロードされます。

エミュレーターがステートファイルを読み込むフォルダーで、古いファイルと置き換えてください。</translation>
    </message>
    <message>
        <source>Could not write into the state file
&quot;%1&quot;:
%2.

The saved state file comes as a download of the same name instead. Put it in place of the old one, in the folder where the emulator reads its state files.</source>
        <extracomment>Shown after a save in a web browser. %1 is the state file&apos;s name, on a line of its own; %2 the browser&apos;s reason, in the browser&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルに書き込めませんでした：
「%1」
理由：%2

代わりに、保存したステートファイルを同じ名前でダウンロードします。エミュレーターがステートファイルを読み込むフォルダーで、古いファイルと置き換えてください。</translation>
    </message>
    <message>
        <source>Could not close the state file
&quot;%1&quot;
after saving into it:
%2.

Your edits were written and flushed to the disk; the window still shows them.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルに保存しました：
「%1」
ただし、保存後にファイルを閉じられませんでした。
理由：%2

編集内容はファイルに書き込まれ、ディスクへ確実に保存されています。ウィンドウには引き続き編集内容が表示されています。</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;
and read it back, but could not close it:
%2.

The window shows what the file holds.</source>
        <extracomment>Shown in a warning box. %1 is the state file&apos;s path, shown on a line of its own; %2 the system&apos;s reason, in the system&apos;s words, on the next.</extracomment>
        <translation>次のステートファイルを保存しました：
「%1」
保存した内容は読み込み直せましたが、ファイルを閉じられませんでした。
理由：%2

ウィンドウにはファイルの内容が表示されています。</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>Shown: a line of the list of what a save replaces or what another program wrote during a save: the inventory, its 32 slots&apos; items and amounts.</extracomment>
        <translation>道具</translation>
    </message>
    <message>
        <source>Saved the state file
&quot;%1&quot;,
but another program, such as the emulator, wrote to it during the save. The file now holds that program&apos;s values in:
%2

The window shows what the file holds; your edits there are not in it.</source>
        <extracomment>Shown in a warning box after a save. %1 is the state file&apos;s path, shown on a line of its own; %2 the list of what the other program wrote, one line each (P.1 to P.4, Items, C Points, Money).</extracomment>
        <translation>次のステートファイルを保存しました：
「%1」
ただし、保存中にエミュレーターなど別のプログラムがこのファイルに書き込みました。現在、次の値はそのプログラムが書き込んだものになっています：
%2

ウィンドウにはファイルの内容が表示されています。これらの値に対する編集内容はファイルに含まれていません。</translation>
    </message>
    <message>
        <source>The state file
&quot;%1&quot;
has changed on disk since it was loaded: another program, such as the emulator, has written to it.

Overwrite replaces what it wrote in these values with the values shown here:
%2

Everything else that it wrote is kept.</source>
        <extracomment>Shown: the question before a save, answered Overwrite or Cancel. %1 is the state file&apos;s path, shown on a line of its own. %2 is the list of what the other program changed, one line each (P.1 to P.4, Items, C Points, Money, Have all jobs).</extracomment>
        <translation>次のステートファイルは、読み込んだ後にディスク上で変更されています：
「%1」
エミュレーターなど、別のプログラムがこのファイルに書き込みました。

「上書き保存」を選ぶと、次の値については、そのプログラムが書き込んだ内容をここに表示されている値で置き換えます：
%2

それ以外にそのプログラムが書き込んだ内容は、そのまま残ります。</translation>
    </message>
    <message>
        <source>Could not open the chosen state file:
%1.

Nothing was read from it.</source>
        <extracomment>Shown in a warning box when a web browser&apos;s file chooser failed. %1 is the browser&apos;s reason, in the browser&apos;s words.</extracomment>
        <translation>選んだステートファイルを開けませんでした。
理由：%1

ファイルからは何も読み込まれていません。</translation>
    </message>
</context>
</TS>

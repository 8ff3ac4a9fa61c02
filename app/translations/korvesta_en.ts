<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
  <context>
    <name>korvesta::ColouringBox</name>
    <message>
      <source>色なし</source>
      <translation>No colours</translation>
    </message>
    <message>
      <source>ファイルの色</source>
      <translation>The file's colours</translation>
    </message>
    <message>
      <source>面の形ごとに色分け</source>
      <translation>One colour per kind of face</translation>
    </message>
    <message>
      <source>隣り合う面を色分け</source>
      <translation>Neighbouring faces differ</translation>
    </message>
  </context>
  <context>
    <name>korvesta::DrawingProgress</name>
    <message>
      <source>描画しています…</source>
      <translation>Drawing…</translation>
    </message>
    <message>
      <source>キャンセル</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>korvesta::HelpPage</name>
    <message>
      <source>&lt;h2&gt;キット&lt;/h2&gt;&lt;p&gt;「ファイル &amp;gt; キットを作る」は、いま描いてある展開図やパーツを、実寸で印刷して切って折って貼れるキットにします。&lt;/p&gt;&lt;p&gt;「ファイル &amp;gt; 立体を開く」で開いたメッシュのファイルも、ほかの立体と同じようにキットになります（長さは模型の最大寸法）。重なり合わないピースに展開し、貼り合わせる辺の組ごとにのりしろを一つ付け、へこんだ辺は谷折りにします。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;辺の長さ&lt;/b&gt;: 展開図と型紙では面の辺、万華鏡のパーツでは外側の半径、星形のパーツでは絵と同じ大きさの単位を、ミリメートルで指定します。はじめは、用紙に一枚で収まる最大の整数の長さです。自分で長さを入れるまでは、用紙や向きを変えるとその用紙に合わせて長さも変わります。のりしろを変えたときも同じです。「自動」を押すと、入れた長さをやめて用紙に合う長さに戻ります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;用紙&lt;/b&gt;と&lt;b&gt;向き&lt;/b&gt;: A4、A3、B4、B5、レター、縦か横。余白は 10 mm です。用紙に収まらない展開図は、折り線に沿っていくつかに分けられます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;部数&lt;/b&gt;: 作る模型の数です。パーツを組み合わせる立体では、1 部はステイタスバーに書かれた数のパーツです。&lt;/li&gt;&lt;li&gt;&lt;b&gt;のりしろ&lt;/b&gt;: 貼り合わせる辺の組ごとに一つ、台形ののりしろを付けます。&lt;b&gt;のりしろの幅&lt;/b&gt;はその深さです（辺の長さの 3 分の 1 まで）。&lt;/li&gt;&lt;li&gt;&lt;b&gt;番号&lt;/b&gt;: 貼り合わせる二つの辺に同じ番号を付けます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ミシン目&lt;/b&gt;: 折り線を点線の切れ目にして、カッティングマシンで切るときに折りやすくします。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;プレビューは「前へ」「次へ」でページをめくり、拡大率で大きく見られます。「印刷」は実寸で印刷し（40 mm の辺は紙の上で 40 mm）、「保存」は SVG、PDF、DXF に書き出します。SVG は 1 ページ 1 ファイルなので、何ページもあるキットは「名前-1.svg」「名前-2.svg」…に分けて保存します。&lt;/p&gt;&lt;h2&gt;線の意味&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;実線: 切る線。&lt;/li&gt;&lt;li&gt;一点鎖線: 山折り（印刷した面が外側になるように折る）。凸な立体の折り線はすべて山折りです。&lt;/li&gt;&lt;li&gt;破線: 谷折り。&lt;/li&gt;&lt;li&gt;灰色の台形: のりしろ。&lt;/li&gt;&lt;li&gt;番号が二つある灰色の長方形: 帯ののりしろ。どちらの辺にものりしろの場所がないとき、二つの辺を裏から渡して貼ります。真ん中の線で折り、半分ずつをそれぞれの辺の裏に貼ります。&lt;/li&gt;&lt;li&gt;番号のあとの点（「6.」「9.」など）: 逆さにすると別の番号に読める番号の印です。点のある側が下です。&lt;/li&gt;&lt;li&gt;数字: 同じ数字の辺どうしを貼り合わせます。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;カッティングマシン用の SVG と DXF では、切る線は黒、山折りは赤、谷折りは青です。&lt;/p&gt;&lt;h2&gt;作り方&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;実線に沿って切り抜きます。のりしろも一緒に切り抜きます。&lt;/li&gt;&lt;li&gt;定規とへらや空のボールペンで折り線に筋を付けてから、すべての折り線を折ります。&lt;/li&gt;&lt;li&gt;同じ番号の辺を合わせ、のりしろに糊を付けて裏側から貼ります。最後の面は内側から押さえられないので、のりしろを先に全部折っておいてから閉じます。&lt;/li&gt;&lt;/ol&gt;&lt;h2&gt;立体表示&lt;/h2&gt;&lt;p&gt;「表示 &amp;gt; 立体表示」は、いま描いてある展開図を立体にして別のウィンドウに表示します。スライダーか「再生」で、平らな展開図から閉じた立体まで折れていく様子が見られます。ドラッグで回し、ホイールで拡大縮小し、ダブルクリックで元に戻します。貼り合わせる辺の組は、折っている間同じ色で表示されます。「保存」は閉じた立体を指定した辺の長さで STL か OBJ に書き出します。パーツと型紙は平らなまま回ります。&lt;/p&gt;</source>
      <translation>&lt;h2&gt;The kit&lt;/h2&gt;&lt;p&gt;"File &amp;gt; Make a Kit" turns the net or part drawn now into a kit to print at true size, cut, fold and glue.&lt;/p&gt;&lt;p&gt;A mesh file opened with "File &amp;gt; Open Solid" becomes a kit like any solid, sized by the model's largest extent: it is unfolded into pieces that never overlap, each pair of glued edges gets one tab, and concave edges are valley folds.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Edge length&lt;/b&gt;: the edge of the faces for nets and templates, the outer radius for kaleidoscope parts, the unit the picture uses for star parts, in millimetres. It starts at the largest whole length at which the kit fits one sheet. Until you type a length yourself, it follows the paper and the orientation when you change them, and the tabs too. "Auto" drops the length you typed and fits the paper again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Paper&lt;/b&gt; and &lt;b&gt;orientation&lt;/b&gt;: A4, A3, B4, B5 or Letter, portrait or landscape, with 10 mm margins. A net too large for the paper is cut along some of its folds into pieces that fit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Copies&lt;/b&gt;: the number of models. For solids built from parts, one model is as many parts as the status line names.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Glue tabs&lt;/b&gt;: one trapezoid tab for each pair of edges glued together. &lt;b&gt;Tab depth&lt;/b&gt; is how deep it is (at most a third of its edge).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Numbers&lt;/b&gt;: the two edges glued together carry the same number.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Perforation&lt;/b&gt;: folds become dotted cuts, which fold easily after a cutting machine.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;"Previous" and "Next" page through the preview; the zoom enlarges it. "Print" prints at true size (a 40 mm edge measures 40 mm on paper); "Save" writes SVG, PDF or DXF. An SVG file holds one page, so a kit of several pages goes to "name-1.svg", "name-2.svg" and so on.&lt;/p&gt;&lt;h2&gt;What the lines mean&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;Solid line: cut.&lt;/li&gt;&lt;li&gt;Dash-dot line: mountain fold (the printed side stays outside). Every fold of a convex solid is a mountain fold.&lt;/li&gt;&lt;li&gt;Dashed line: valley fold.&lt;/li&gt;&lt;li&gt;Grey trapezoid: glue tab.&lt;/li&gt;&lt;li&gt;Grey rectangle with two numbers: a glue strip. Where neither edge has room for a tab, it joins the two edges from behind: fold it down its middle line and glue one half under each edge.&lt;/li&gt;&lt;li&gt;A dot after a number ("6.", "9."): the number would read as another one upside down; the dot marks its bottom.&lt;/li&gt;&lt;li&gt;Number: glue the edges with the same number together.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;In the SVG and DXF for cutting machines, cuts are black, mountain folds red and valley folds blue.&lt;/p&gt;&lt;h2&gt;Making the model&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;Cut along the solid lines, tabs included.&lt;/li&gt;&lt;li&gt;Score every fold with a ruler and a blunt point (an empty ball pen), then fold them all.&lt;/li&gt;&lt;li&gt;Bring the edges with the same number together, put glue on the tab and glue it from the inside. The last face cannot be pressed from inside: fold all its tabs first, then close it.&lt;/li&gt;&lt;/ol&gt;&lt;h2&gt;The solid view&lt;/h2&gt;&lt;p&gt;"View &amp;gt; 3D solid view" shows the net drawn now as a solid in a window of its own. The slider or "Play" folds it from the flat net to the closed solid. Drag to turn it, use the wheel to zoom, double-click to reset. Edges glued together share a colour while it folds. "Save" writes the closed solid as STL or OBJ at the edge length shown. Parts and templates turn flat.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>キットと立体表示の使い方</source>
      <translation>Using the kit and the solid view</translation>
    </message>
  </context>
  <context>
    <name>korvesta::KitDialog</name>
    <message>
      <source>模型の大きさ(&amp;Z):</source>
      <translation>Model si&amp;ze:</translation>
    </message>
    <message>
      <source>自動(&amp;A)</source>
      <translation>&amp;Auto</translation>
    </message>
    <message>
      <source>用紙に合う長さに戻します</source>
      <translation>Back to the length that fits the paper</translation>
    </message>
    <message>
      <source>最長の辺の長さ(&amp;L):</source>
      <translation>&amp;Longest edge:</translation>
    </message>
    <message>
      <source>外側の半径(&amp;L):</source>
      <translation>Outer &amp;radius:</translation>
    </message>
    <message>
      <source>パーツの大きさ(&amp;L):</source>
      <translation>Part si&amp;ze:</translation>
    </message>
    <message>
      <source>辺の長さ(&amp;L):</source>
      <translation>Edge &amp;length:</translation>
    </message>
    <message>
      <source>%1のキット</source>
      <translation>Kit of %1</translation>
    </message>
    <message>
      <source>縦</source>
      <translation>Portrait</translation>
    </message>
    <message>
      <source>横</source>
      <translation>Landscape</translation>
    </message>
    <message>
      <source>のりしろを付ける(&amp;T)</source>
      <translation>Glue &amp;tabs</translation>
    </message>
    <message>
      <source>貼り合わせる辺に番号を付ける(&amp;N)</source>
      <translation>&amp;Number the edges glued together</translation>
    </message>
    <message>
      <source>折り線をミシン目にする(&amp;M)</source>
      <translation>Perforate the folds (cutting &amp;machines)</translation>
    </message>
    <message>
      <source>用紙(&amp;P):</source>
      <translation>&amp;Paper:</translation>
    </message>
    <message>
      <source>向き(&amp;O):</source>
      <translation>&amp;Orientation:</translation>
    </message>
    <message>
      <source>部数(&amp;C):</source>
      <translation>&amp;Copies (models):</translation>
    </message>
    <message>
      <source>のりしろの幅(&amp;D):</source>
      <translation>Tab &amp;depth:</translation>
    </message>
    <message>
      <source>◀ 前へ</source>
      <translation>◀ Previous</translation>
    </message>
    <message>
      <source>次へ ▶</source>
      <translation>Next ▶</translation>
    </message>
    <message>
      <source>プレビューの拡大率</source>
      <translation>Zoom of the preview</translation>
    </message>
    <message>
      <source>印刷(&amp;R)...</source>
      <translation>P&amp;rint...</translation>
    </message>
    <message>
      <source>保存(&amp;S)...</source>
      <translation>&amp;Save...</translation>
    </message>
    <message>
      <source>閉じる</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>ヘルプ(&amp;H)</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>この品目のキットは作れません。</source>
      <translation>No kit can be made of this item.</translation>
    </message>
    <message>
      <source>キットを組んでいます…</source>
      <translation>Laying out the kit…</translation>
    </message>
    <message>
      <source>キットを印刷しています…</source>
      <translation>Printing the kit…</translation>
    </message>
    <message>
      <source>キットを保存しています…</source>
      <translation>Saving the kit…</translation>
    </message>
    <message numerus="yes">
      <source>全 %n ページ</source>
      <translation>
        <numerusform>%n page</numerusform>
        <numerusform>%n pages</numerusform>
      </translation>
    </message>
    <message>
      <source>（1 部はパーツ %1 個、全部でパーツ %2 個）</source>
      <translation> (one model is %1 parts; %2 parts in all)</translation>
    </message>
    <message>
      <source>印刷できませんでした: %1</source>
      <translation>Could not print: %1</translation>
    </message>
    <message>
      <source>キットを保存</source>
      <translation>Save the kit</translation>
    </message>
    <message>
      <source>SVG (*.svg)</source>
      <translation>SVG (*.svg)</translation>
    </message>
    <message>
      <source>PDF (*.pdf)</source>
      <translation>PDF (*.pdf)</translation>
    </message>
    <message>
      <source>DXF (*.dxf)</source>
      <translation>DXF (*.dxf)</translation>
    </message>
    <message>
      <source>保存できませんでした: %1</source>
      <translation>Could not save: %1</translation>
    </message>
    <message>
      <source>キットは %1 ページあるので、ページごとに次のファイルに保存しました:
%2</source>
      <translation>The kit has %1 pages, so each page went to its own file:
%2</translation>
    </message>
    <message>
      <source>レター</source>
      <translation>Letter</translation>
    </message>
    <message>
      <source>カッター用のトンボを付ける(&amp;K)</source>
      <translation>Registration mar&amp;ks for cutting machines</translation>
    </message>
    <message>
      <source>面の色(&amp;F):</source>
      <translation>&amp;Face colours:</translation>
    </message>
    <message>
      <source>のりしろも面の色にする(&amp;B)</source>
      <translation>Ta&amp;bs in the colour of their faces</translation>
    </message>
    <message>
      <source>絵の解像度(&amp;I):</source>
      <translation>P&amp;icture resolution:</translation>
    </message>
    <message>
      <source>展開図の編集で部品を動かしてから印刷してください。</source>
      <translation>Move the pieces apart in Edit Net, then print.</translation>
    </message>
  </context>
  <context>
    <name>korvesta::ModelSizeBox</name>
    <message>
      <source>模型のいちばん大きな寸法</source>
      <translation>The model's largest dimension</translation>
    </message>
  </context>
  <context>
    <name>korvesta::MeshProblem</name>
    <message>
      <source>PLY のファイルではありません（最初の行が「ply」ではありません）。</source>
      <translation>This is no PLY file: its first line is not "ply".</translation>
    </message>
    <message>
      <source>%1 行目の「%2」は面の頂点として読めません。</source>
      <translation>Line %1: "%2" is no corner of a face.</translation>
    </message>
    <message>
      <source>PLY のヘッダーの %1 行目「%2」が読めません。</source>
      <translation>Line %1 of the PLY header, "%2", is not understood.</translation>
    </message>
    <message>
      <source>材質のファイル「%1」が読めません。面は色なしで作ります。</source>
      <translation>The material file "%1" cannot be read: the faces stay plain.</translation>
    </message>
    <message>
      <source>画像「%1」が読めません。その面は絵なしで作ります。</source>
      <translation>The picture "%1" cannot be read: its faces stay plain.</translation>
    </message>
    <message>
      <source>%1 行目の「%2」は有限の数ではありません。</source>
      <translation>Line %1: "%2" is not a finite number.</translation>
    </message>
    <message>
      <source>三角形 %1 の座標 %2 は有限の数ではありません。</source>
      <translation>Triangle %1 has the coordinate %2, which is not a finite number.</translation>
    </message>
    <message>
      <source>メッシュ (*.obj *.off *.stl *.ply)</source>
      <translation>Meshes (*.obj *.off *.stl *.ply)</translation>
    </message>
    <message>
      <source>メッシュのファイルではありません。名前が .obj、.off、.stl、.ply のどれかで終わるファイルを選んでください。</source>
      <translation>Not a mesh file: choose a file whose name ends in .obj, .off, .stl or .ply.</translation>
    </message>
    <message>
      <source>メッシュとして読めないファイルです。</source>
      <translation>The file cannot be read as a mesh.</translation>
    </message>
    <message>
      <source>ファイルが大きすぎます（%1 バイトを超えています）。</source>
      <translation>The file is too large: more than %1 bytes.</translation>
    </message>
    <message>
      <source>ファイルの要素が多すぎます（%1 個を超えています）。</source>
      <translation>The file holds too many points or faces: more than %1.</translation>
    </message>
    <message>
      <source>ファイルが途中で切れています。三角形が %1 個あるはずですが、%2 個分しかありません。</source>
      <translation>The file is cut short: it announces %1 triangles but holds only %2.</translation>
    </message>
    <message>
      <source>ファイルが途中で切れています。</source>
      <translation>The file is cut short.</translation>
    </message>
    <message>
      <source>面 %1 が頂点 %2 を使っていますが、その頂点はファイルにありません。</source>
      <translation>Face %1 names vertex %2, which the file does not have.</translation>
    </message>
    <message>
      <source>頂点 %1 の座標に数でない値があります。</source>
      <translation>Vertex %1 has a coordinate that is not a finite number.</translation>
    </message>
    <message>
      <source>頂点 %1 が原点から遠すぎます（1e9 を超えています）。</source>
      <translation>Vertex %1 lies too far out (more than 1e9 units).</translation>
    </message>
    <message>
      <source>面積のある面がひとつもありません。</source>
      <translation>The mesh has no face with any area.</translation>
    </message>
    <message>
      <source>%1 から %2 への辺を %3 枚の面が共有しています。紙で貼り合わせられるのは 2 枚までです。</source>
      <translation>The edge from %1 to %2 belongs to %3 faces; paper joins at most two.</translation>
    </message>
    <message>
      <source>面 %1 と面 %2 の向きが、%3 から %4 への辺で食い違っています。</source>
      <translation>Faces %1 and %2 disagree on their orientation at the edge from %3 to %4.</translation>
    </message>
    <message>
      <source>同じ平面の面をまとめても %1 面あります。紙の模型にできるのは %2 面までです。</source>
      <translation>The mesh has %1 faces after faces in one plane are merged; at most %2 make a paper model.</translation>
    </message>
    <message>
      <source>%1 を開けません。
%2</source>
      <translation>Cannot open %1.
%2</translation>
    </message>
  </context>
  <context>
    <name>korvesta::NetEditor</name>
    <message>
      <source>キットにできません: %1</source>
      <translation>No kit: %1</translation>
    </message>
    <message numerus="yes">
      <source>部品 %n 個</source>
      <translation>
        <numerusform>%n piece</numerusform>
        <numerusform>%n pieces</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <source>%n ページ</source>
      <translation>
        <numerusform>%n page</numerusform>
        <numerusform>%n pages</numerusform>
      </translation>
    </message>
    <message>
      <source>展開図の編集：%1、%2</source>
      <translation>Editing the net: %1, %2</translation>
    </message>
    <message>
      <source>展開図の編集：%1、%2　重なるかはみ出す部品: %3</source>
      <translation>Editing the net: %1, %2. Overlapping or off the paper: %3</translation>
    </message>
    <message>
      <source>部品はもう自動で並んでいます。</source>
      <translation>The pieces are laid out automatically already.</translation>
    </message>
    <message>
      <source>自動で並べ直す</source>
      <translation>Lay Out Again</translation>
    </message>
    <message>
      <source>自動の展開図に戻す</source>
      <translation>Reset Net</translation>
    </message>
    <message>
      <source>展開図はもう自動のままです。</source>
      <translation>The net is the automatic one already.</translation>
    </message>
    <message>
      <source>部品を回す</source>
      <translation>Turn Piece</translation>
    </message>
    <message>
      <source>部品を %1° 回す（Shift で自由に）</source>
      <translation>Turn the piece %1° (Shift turns it freely)</translation>
    </message>
    <message>
      <source>辺を切る</source>
      <translation>Cut Edge</translation>
    </message>
    <message>
      <source>辺の列をつなぐ</source>
      <translation>Join Row of Edges</translation>
    </message>
    <message>
      <source>辺をつなぐ</source>
      <translation>Join Edge</translation>
    </message>
    <message>
      <source>この辺をつなぐと部品が輪になって平らにならないので、つなげません。</source>
      <translation>Joining this edge would close a ring that cannot lie flat, so it stays cut.</translation>
    </message>
    <message>
      <source>のりしろを動かす</source>
      <translation>Move Tab</translation>
    </message>
    <message>
      <source>部品を動かす</source>
      <translation>Move Piece</translation>
    </message>
  </context>
  <context>
    <name>korvesta::ProblemText</name>
    <message>
      <source>書き込みが途中で失敗しました</source>
      <translation>the write failed part way</translation>
    </message>
    <message>
      <source>書き込む許可がありません</source>
      <translation>no permission to write there</translation>
    </message>
    <message>
      <source>そのフォルダはありません</source>
      <translation>no such folder</translation>
    </message>
    <message>
      <source>ディスクに空きがありません</source>
      <translation>the disk is full</translation>
    </message>
    <message>
      <source>読み出し専用の場所です</source>
      <translation>the place is read-only</translation>
    </message>
    <message>
      <source>名前が長すぎます</source>
      <translation>the name is too long</translation>
    </message>
    <message>
      <source>同じ名前のフォルダがあります</source>
      <translation>a folder has that name</translation>
    </message>
    <message>
      <source>エラー番号 %1</source>
      <translation>error number %1</translation>
    </message>
    <message>
      <source>%1 に書き込めません（%2）。</source>
      <translation>Cannot write %1 (%2).</translation>
    </message>
    <message>
      <source>展開図に面がありません。</source>
      <translation>The net has no faces.</translation>
    </message>
    <message>
      <source>展開図の面が多すぎます。</source>
      <translation>The net has too many faces.</translation>
    </message>
    <message>
      <source>展開図の面 %1 の角が 3 つ未満です。</source>
      <translation>Face %1 of the net has fewer than three corners.</translation>
    </message>
    <message>
      <source>展開図の面 %1 の角が有限の点ではありません。</source>
      <translation>A corner of face %1 of the net is not a finite point.</translation>
    </message>
    <message>
      <source>展開図の面 %1 に面積がありません。</source>
      <translation>Face %1 of the net has no area.</translation>
    </message>
    <message>
      <source>展開図の折り線 %1 がない辺を指しています。</source>
      <translation>Fold %1 of the net names an edge that does not exist.</translation>
    </message>
    <message>
      <source>展開図の折り線 %1 の辺が二つの折り線に使われています。</source>
      <translation>An edge of fold %1 of the net takes part in two folds.</translation>
    </message>
    <message>
      <source>展開図の折り線 %1 が離れた辺をつないでいます。</source>
      <translation>Fold %1 of the net joins two edges that do not meet.</translation>
    </message>
    <message>
      <source>展開図の線 %1 に有限でない点があります。</source>
      <translation>Line %1 of the net has a point that is not finite.</translation>
    </message>
    <message>
      <source>展開図の貼り合わせ %1 がない辺を指しています。</source>
      <translation>Glued pair %1 of the net names an edge that does not exist.</translation>
    </message>
    <message>
      <source>展開図の貼り合わせ %1 の辺は折り線でもあります。</source>
      <translation>An edge of glued pair %1 of the net is also a fold.</translation>
    </message>
    <message>
      <source>辺の長さは %1 mm から %2 mm までです。</source>
      <translation>The edge length must be from %1 mm to %2 mm.</translation>
    </message>
    <message>
      <source>のりしろの幅は %1 mm から %2 mm までです。</source>
      <translation>The tab depth must be from %1 mm to %2 mm.</translation>
    </message>
    <message>
      <source>部数は %1 から %2 までです。</source>
      <translation>The number of copies must be from %1 to %2.</translation>
    </message>
    <message>
      <source>この用紙にはキットを置けません。</source>
      <translation>The kit does not fit this paper.</translation>
    </message>
    <message>
      <source>大きすぎて用紙に収まらない面があります。%1 mm 以下にしてください。</source>
      <translation>A face is too large for the paper. Use %1 mm or less.</translation>
    </message>
    <message>
      <source>キットにページがないので、書き出すものがありません。</source>
      <translation>The kit has no pages: there is nothing to write.</translation>
    </message>
    <message>
      <source>%1: ファイルの種類は .svg、.pdf、.dxf のどれかにしてください。</source>
      <translation>%1: the file type must be .svg, .pdf or .dxf.</translation>
    </message>
    <message>
      <source>%1 ページ目に大きさがありません。</source>
      <translation>Page %1 has no size.</translation>
    </message>
    <message>
      <source>%1 ページ目を始められません。</source>
      <translation>Cannot start page %1.</translation>
    </message>
    <message>
      <source>キャンセルしました。</source>
      <translation>Cancelled.</translation>
    </message>
    <message>
      <source>そのファイルはありません</source>
      <translation>no such file</translation>
    </message>
    <message>
      <source>読む許可がありません</source>
      <translation>no permission to read it</translation>
    </message>
    <message>
      <source>フォルダです</source>
      <translation>it is a folder</translation>
    </message>
    <message>
      <source>面 %1 と面 %2</source>
      <translation>faces %1 and %2</translation>
    </message>
    <message>
      <source>ファイルを読み込めません。</source>
      <translation>The file cannot be read.</translation>
    </message>
    <message>
      <source>ファイルを読み込めません（%1）。</source>
      <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
      <source>プロジェクトにしては大きすぎるファイルです。</source>
      <translation>The file is too large for a project.</translation>
    </message>
    <message>
      <source>プロジェクトのファイルではありません（%1 バイト目から読めません）。</source>
      <translation>This is not a project file (it makes no sense from byte %1 on).</translation>
    </message>
    <message>
      <source>KORVESTA のプロジェクトのファイルではありません。</source>
      <translation>This is not a KORVESTA project file.</translation>
    </message>
    <message>
      <source>新しい版 (%1) のプロジェクトです。このプログラムが読めるのは版 %2 までです。</source>
      <translation>The project is of a newer version (%1); this program reads versions up to %2.</translation>
    </message>
    <message>
      <source>値が正しくありません（%1）。</source>
      <translation>A value is wrong (%1).</translation>
    </message>
    <message>
      <source>%1 の値が正しくありません（%2）。</source>
      <translation>The value of %1 is wrong (%2).</translation>
    </message>
    <message>
      <source>「%1」という立体はカタログにありません。</source>
      <translation>The catalogue has no solid called "%1".</translation>
    </message>
    <message>
      <source>品目 %1 には編集できる展開図がありません。</source>
      <translation>Item %1 has no net to edit.</translation>
    </message>
    <message>
      <source>この立体の展開図は編集できません。</source>
      <translation>The net of this solid cannot be edited.</translation>
    </message>
    <message>
      <source>ファイルの中の立体が使えません（%1）。</source>
      <translation>The solid in the file cannot be used (%1).</translation>
    </message>
    <message>
      <source>%1: %2は辺を共有していません。</source>
      <translation>%1: %2 share no edge.</translation>
    </message>
    <message>
      <source>%1: %2の辺は、前の項目にもあります。</source>
      <translation>%1: an earlier entry lists the edge of %2 already.</translation>
    </message>
    <message>
      <source>%1が共有する辺がファイルにありません。</source>
      <translation>The file does not list the edge %1 share.</translation>
    </message>
    <message>
      <source>%1: のりしろの面 %2 は、%3のどちらでもありません。</source>
      <translation>%1: the tab's face %2 is neither of %3.</translation>
    </message>
    <message>
      <source>%1: %2はもう一つの部品なので、つなぐと輪になります。</source>
      <translation>%1: %2 are in one piece already; joining them would close a ring.</translation>
    </message>
    <message>
      <source>%1: 面 %2 はこの立体にありません。</source>
      <translation>%1: the solid has no face %2.</translation>
    </message>
    <message>
      <source>%1: この部品は前の項目でもう置かれています。</source>
      <translation>%1: an earlier entry places this piece already.</translation>
    </message>
    <message>
      <source>%1 ページの部品 P%2 が用紙の印刷できる範囲からはみ出しています。</source>
      <translation>On page %1, piece P%2 leaves the printable area of the paper.</translation>
    </message>
    <message>
      <source>%1 ページの部品 P%2 の面どうしが重なっています。</source>
      <translation>On page %1, faces of piece P%2 overlap each other.</translation>
    </message>
    <message>
      <source>%1 ページの部品 P%2 がのりしろの帯と重なっています。</source>
      <translation>On page %1, piece P%2 overlaps a glue strip.</translation>
    </message>
    <message>
      <source>%1 ページでのりしろの帯どうしが重なっています。</source>
      <translation>On page %1, glue strips overlap.</translation>
    </message>
    <message>
      <source>%1 ページの部品 P%2 と P%3 が重なっています。</source>
      <translation>On page %1, pieces P%2 and P%3 overlap.</translation>
    </message>
    <message numerus="yes">
      <source>ほかにも %n か所あります。</source>
      <translation>
        <numerusform> There is %n more.</numerusform>
        <numerusform> There are %n more.</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>korvesta::PrintQueue</name>
    <message>
      <source>CUPS からの応答がありません</source>
      <translation>no answer from CUPS</translation>
    </message>
    <message>
      <source>プリンタ %1 が見つかりません (%2)。</source>
      <translation>Printer %1 not found (%2).</translation>
    </message>
    <message>
      <source>プリンタ %1 は停止しています。</source>
      <translation>Printer %1 is stopped.</translation>
    </message>
    <message>
      <source>プリンタ %1 は印刷ジョブを受け付けていません。</source>
      <translation>Printer %1 does not accept jobs.</translation>
    </message>
    <message>
      <source>プリンタ %1 に送れません (%2)。</source>
      <translation>Cannot send to printer %1 (%2).</translation>
    </message>
  </context>
  <context>
    <name>korvesta::QtPrinter</name>
    <message>
      <source>プリンタ %1 が応答しません。</source>
      <translation>Printer %1 does not answer.</translation>
    </message>
    <message>
      <source>ファイル %1 に書き込めません。</source>
      <translation>Cannot write the file %1.</translation>
    </message>
  </context>
  <context>
    <name>korvesta::SolidChooser</name>
    <message>
      <source>この名前の立体はありません。</source>
      <translation>No solid by that name.</translation>
    </message>
    <message>
      <source>立体(&amp;S)</source>
      <translation>&amp;Solids</translation>
    </message>
    <message>
      <source>正多面体(&amp;P)</source>
      <translation>&amp;Platonic solids</translation>
    </message>
    <message>
      <source>アルキメデスの立体(&amp;A)</source>
      <translation>&amp;Archimedean solids</translation>
    </message>
    <message>
      <source>カタランの立体(&amp;C)</source>
      <translation>&amp;Catalan solids</translation>
    </message>
    <message>
      <source>ジョンソンの立体(&amp;J)</source>
      <translation>&amp;Johnson solids</translation>
    </message>
    <message>
      <source>角柱(&amp;R)</source>
      <translation>P&amp;risms</translation>
    </message>
    <message>
      <source>反角柱(&amp;N)</source>
      <translation>A&amp;ntiprisms</translation>
    </message>
    <message>
      <source>双角錐(&amp;B)</source>
      <translation>&amp;Bipyramids</translation>
    </message>
    <message>
      <source>ねじれ双角錐(&amp;T)</source>
      <translation>&amp;Trapezohedra</translation>
    </message>
    <message>
      <source>立体を選ぶ(&amp;C)...</source>
      <translation>&amp;Choose a Solid...</translation>
    </message>
    <message>
      <source>立体を選ぶ</source>
      <translation>Choose a Solid</translation>
    </message>
    <message>
      <source>名前 / name / key</source>
      <translation>name / 名前 / key</translation>
    </message>
  </context>
  <context>
    <name>korvesta::SolidView</name>
    <message>
      <source>面の色</source>
      <translation>Face colours</translation>
    </message>
    <message>
      <source>再生</source>
      <translation>Play</translation>
    </message>
    <message>
      <source>保存する立体の辺の長さ</source>
      <translation>Edge length of the saved solid</translation>
    </message>
    <message>
      <source>保存...</source>
      <translation>Save...</translation>
    </message>
    <message>
      <source>立体を STL または OBJ で保存します</source>
      <translation>Saves the solid as STL or OBJ</translation>
    </message>
    <message>
      <source>立体表示</source>
      <translation>Solid view</translation>
    </message>
    <message>
      <source>停止</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>立体を保存</source>
      <translation>Save the solid</translation>
    </message>
    <message>
      <source>STL (*.stl)</source>
      <translation>STL (*.stl)</translation>
    </message>
    <message>
      <source>OBJ (*.obj)</source>
      <translation>OBJ (*.obj)</translation>
    </message>
    <message>
      <source>展開図を描くと、その立体がここに表示されます。</source>
      <translation>Draw a net and its solid shows here.</translation>
    </message>
    <message>
      <source>保存する立体の最長の辺の長さ</source>
      <translation>Longest edge of the solid to save</translation>
    </message>
  </context>
  <context>
    <name>korvesta::SolidViewWindow</name>
    <message>
      <source>表示(&amp;V)</source>
      <translation>&amp;View</translation>
    </message>
    <message>
      <source>立体表示(&amp;3)</source>
      <translation>&amp;3D solid view</translation>
    </message>
    <message>
      <source>立体表示</source>
      <translation>Solid view</translation>
    </message>
  </context>
  <context>
    <name>korvesta::TForm1</name>
    <message>
      <source>立体を簡略化(&amp;I)...</source>
      <translation>S&amp;implify...</translation>
    </message>
    <message>
      <source>立体を簡略化</source>
      <translation>Simplify</translation>
    </message>
    <message>
      <source>%L1 面あります。紙の模型にできるのは %L2 面までです。何枚の三角形に簡略化しますか？</source>
      <translation>%L1 faces: at most %L2 make a paper model. Simplify to how many triangles?</translation>
    </message>
    <message>
      <source>%L1 面の立体です。何枚の三角形に簡略化しますか？</source>
      <translation>A solid of %L1 faces. Simplify to how many triangles?</translation>
    </message>
    <message>
      <source>サイズには 120 のようにピクセル数を入れるか、「%1」のままにしてください。</source>
      <translation>Type a size in pixels, e.g. 120, or leave it at %1.</translation>
    </message>
    <message>
      <source>%1（%2 は大きすぎるので、標準の %3 で描きました）</source>
      <translation>%1 (%2 is too large: drawn at the standard %3)</translation>
    </message>
    <message>
      <source>%1（%2 は小さすぎるので、標準の %3 で描きました）</source>
      <translation>%1 (%2 is too small: drawn at the standard %3)</translation>
    </message>
    <message>
      <source>メニューから立体を選んでください。名前で探すときは「立体」の「立体を選ぶ...」(Ctrl+L) へ。</source>
      <translation>Pick a solid from the menus, or find one by name with Solids &gt; Choose a Solid... (Ctrl+L).</translation>
    </message>
    <message>
      <source>%1 の展開図が見つかりません。</source>
      <translation>No net was found for %1.</translation>
    </message>
    <message>
      <source>%1：面 %2、辺 %3、頂点 %4</source>
      <translation>%1: %2 faces, %3 edges, %4 vertices</translation>
    </message>
    <message>
      <source>準正多面体の展開図</source>
      <translation>KORVESTA Polyhedron Nets</translation>
    </message>
    <message>
      <source>外接する球面の大きさを一定にするためには下のチェックボックスをチェックして、サイズを指定して下さい。</source>
      <translation>For the same circumscribed sphere on every solid, check the box below and give a size.</translation>
    </message>
    <message>
      <source>サイズは標準の値より小さな値をセットして下さい。</source>
      <translation>Give a size below the standard one.</translation>
    </message>
    <message>
      <source>サイズ</source>
      <translation>Size</translation>
    </message>
    <message>
      <source>画面</source>
      <translation>Screen</translation>
    </message>
    <message>
      <source>プリンタ</source>
      <translation>Printer</translation>
    </message>
    <message>
      <source>規格化</source>
      <translation>Normalise</translation>
    </message>
    <message>
      <source>再描画</source>
      <translation>Redraw</translation>
    </message>
    <message>
      <source>ファイル(&amp;F)</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>印刷(&amp;P)...</source>
      <translation>&amp;Print...</translation>
    </message>
    <message>
      <source>名前を付けて保存(&amp;S)...</source>
      <translation>&amp;Save As...</translation>
    </message>
    <message>
      <source>キットを作る(&amp;K)...</source>
      <translation>Make a &amp;Kit...</translation>
    </message>
    <message>
      <source>終了(&amp;X)</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>再描画(&amp;R)</source>
      <translation>&amp;Redraw</translation>
    </message>
    <message>
      <source>ヘルプ(&amp;H)</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>説明</source>
      <translation>Explanation</translation>
    </message>
    <message>
      <source>ヴァージョン情報</source>
      <translation>Version</translation>
    </message>
    <message>
      <source>キットと立体表示の使い方(&amp;K)...</source>
      <translation>Using the &amp;Kit and the Solid View...</translation>
    </message>
    <message>
      <source>'%1' は浮動小数点数ではありません</source>
      <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message>
      <source>印刷を開始できません: %1</source>
      <translation>Cannot start printing: %1</translation>
    </message>
    <message>
      <source>予期しないエラーが発生しました。</source>
      <translation>An unexpected error occurred.</translation>
    </message>
    <message>
      <source>%1（描画を中止しました）</source>
      <translation>%1 (drawing cancelled)</translation>
    </message>
    <message>
      <source>キットにする立体やパーツを、先にメニューから選んで描いてください。</source>
      <translation>First pick a solid or part from the menu and draw it; then make its kit.</translation>
    </message>
    <message>
      <source>名前を付けて保存</source>
      <translation>Save As</translation>
    </message>
    <message>
      <source>%1 には保存できません。PNG、SVG、PDF のどれかを選んでください。</source>
      <translation>Cannot save as %1. Choose PNG, SVG or PDF.</translation>
    </message>
    <message>
      <source>%1 に保存できません。
%2</source>
      <translation>Cannot save %1.
%2</translation>
    </message>
    <message>
      <source>正多面体(&amp;R)</source>
      <translation>&amp;Regular</translation>
    </message>
    <message>
      <source>準正多面体(&amp;M)</source>
      <translation>Se&amp;mi-regular</translation>
    </message>
    <message>
      <source>多面角万華鏡(&amp;K)</source>
      <translation>&amp;Kaleidoscopes</translation>
    </message>
    <message>
      <source>星形正多面体(&amp;T)</source>
      <translation>S&amp;tar polyhedra</translation>
    </message>
    <message>
      <source>デルタ多面体(&amp;D)</source>
      <translation>&amp;Deltahedra</translation>
    </message>
    <message>
      <source>PNG 画像 (*.png)</source>
      <translation>PNG image (*.png)</translation>
    </message>
    <message>
      <source>SVG 画像 (*.svg)</source>
      <translation>SVG image (*.svg)</translation>
    </message>
    <message>
      <source>PDF 文書 (*.pdf)</source>
      <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
      <source>標準</source>
      <translation>Standard</translation>
    </message>
    <message>
      <source>立体を開く(&amp;O)...</source>
      <translation>&amp;Open Solid...</translation>
    </message>
    <message>
      <source>立体を開く</source>
      <translation>Open Solid</translation>
    </message>
    <message>
      <source>立体を開いています…</source>
      <translation>Opening the solid…</translation>
    </message>
    <message numerus="yes">
      <source>%1：面 %2、辺 %3、ピース %n</source>
      <translation>
        <numerusform>%1: %2 faces, %3 edges, %n piece</numerusform>
        <numerusform>%1: %2 faces, %3 edges, %n pieces</numerusform>
      </translation>
    </message>
    <message>
      <source>KORVESTA プロジェクト (*.korvesta)</source>
      <translation>KORVESTA project (*.korvesta)</translation>
    </message>
    <message>
      <source>%1 の展開図の変更を保存しますか？</source>
      <translation>Save the changes to the net of %1?</translation>
    </message>
    <message>
      <source>プロジェクトを開く(&amp;J)...</source>
      <translation>Open Pro&amp;ject...</translation>
    </message>
    <message>
      <source>最近使ったプロジェクト(&amp;E)</source>
      <translation>R&amp;ecent Projects</translation>
    </message>
    <message>
      <source>プロジェクトを保存(&amp;V)</source>
      <translation>Sa&amp;ve Project</translation>
    </message>
    <message>
      <source>プロジェクトに名前を付けて保存(&amp;A)...</source>
      <translation>Save Project &amp;As...</translation>
    </message>
    <message>
      <source>編集(&amp;E)</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>元に戻す(&amp;U)</source>
      <translation>&amp;Undo</translation>
    </message>
    <message>
      <source>やり直す(&amp;R)</source>
      <translation>&amp;Redo</translation>
    </message>
    <message>
      <source>展開図を編集(&amp;N)</source>
      <translation>Edit &amp;Net</translation>
    </message>
    <message>
      <source>部品を右に回す(&amp;T)</source>
      <translation>&amp;Turn Piece Clockwise</translation>
    </message>
    <message>
      <source>部品を左に回す(&amp;L)</source>
      <translation>Turn Piece Anti&amp;clockwise</translation>
    </message>
    <message>
      <source>自動で並べ直す(&amp;O)</source>
      <translation>Lay &amp;Out Again</translation>
    </message>
    <message>
      <source>自動の展開図に戻す(&amp;M)</source>
      <translation>Re&amp;set Net</translation>
    </message>
    <message>
      <source>展開図の編集</source>
      <translation>Edit Net</translation>
    </message>
    <message>
      <source>元に戻す</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>やり直す</source>
      <translation>Redo</translation>
    </message>
    <message>
      <source>↺ 左に回す</source>
      <translation>↺ Turn Left</translation>
    </message>
    <message>
      <source>↻ 右に回す</source>
      <translation>↻ Turn Right</translation>
    </message>
    <message>
      <source>並べ直す</source>
      <translation>Lay Out Again</translation>
    </message>
    <message>
      <source>自動の展開図</source>
      <translation>Reset Net</translation>
    </message>
    <message>
      <source>編集を終える</source>
      <translation>Done Editing</translation>
    </message>
    <message>
      <source>キットを作る</source>
      <translation>Make a Kit</translation>
    </message>
    <message>
      <source>%1 の展開図は編集できません。</source>
      <translation>The net of %1 cannot be edited.</translation>
    </message>
    <message>
      <source>元に戻す: %1(&amp;U)</source>
      <translation>&amp;Undo %1</translation>
    </message>
    <message>
      <source>やり直す: %1(&amp;R)</source>
      <translation>&amp;Redo %1</translation>
    </message>
    <message>
      <source>プロジェクトを開く</source>
      <translation>Open Project</translation>
    </message>
    <message>
      <source>プロジェクト %1 を開けません: %2</source>
      <translation>Cannot open the project %1: %2</translation>
    </message>
    <message>
      <source>プロジェクトを保存</source>
      <translation>Save Project</translation>
    </message>
    <message>
      <source>%1 に保存しました。</source>
      <translation>Saved to %1.</translation>
    </message>
  </context>
  <context>
    <name>Explanation</name>
    <message>
      <source>　　このソフトは正多面体と準正多面体の展開図と多面角万華鏡（正多面体の対
称面と外接球面とで作られる図形）と星形正多面体とデルタ多面体を作るための
パーツを表示してくれるものです。
　　画面への表示とプリンタへの直接出力をラジオボタンで選択します。デフォルト
は画面への表示です。ファイルメニューの印刷で画面のハードコピーが取れます
。ハードコピーの時は用紙は縦に、直接印刷の時は用紙は横にセットして下さい。
　　展開図のサイズを指定するときは標準の大きさ（ステイタスバーに表示され
ます）より小さい値を指定して下さい。その他は標準の大きさの２倍まで指定でき
ます。
　　規格化のチェックボックスは組み立てたときに外接する球面の大きさが一定に
なるように展開図のサイズを調整します。すべて同じ大きさを指定して下さい。規
格化に失敗したときは、ステイタスバーにそのことが表示されます。
　　参考文献：H. S. M. Coxeter 著「Regular Polytopes」（Dover
Publications）、Magnus J. Wenninger 著「Polyhedron Models」
（Cambridge University Press）。どちらも英語の原書です。
　　このソフトは無料です。どなたでも自由にお使い下さい。
　　このソフトを使用したことによって生じたいかなる損害についても、開発
者は責任を負いません。印刷の前には用紙の向きとプリンタの設定をお確かめの
上、ご自身の責任でお使い下さい。
　　不具合を見つけたときや、ご感想・ご意見がありましたら、開発者個人
宛てではなく、KORVESTA プロジェクトの課題管理（イシュートラッカー）に
お寄せ下さい。いただいた報告は、次の版を作るときの参考にします。</source>
      <translation>This program draws the nets of the regular and semi-regular polyhedra and the parts of polyhedral-angle kaleidoscopes (a regular polyhedron's planes of symmetry within its circumscribed sphere), star polyhedra and deltahedra.
The radio buttons send drawings to the screen (the default) or straight to the printer. &quot;File &gt; Print&quot; prints a hard copy of the screen. Load the paper upright for a hard copy, sideways for direct printing.
Give nets a size below the standard one (shown in the status bar); other items take up to twice the standard size.
&quot;Normalise&quot; sizes the nets so that every model built has the same circumscribed sphere: give them all the same size. The status bar tells when it fails.
References: H. S. M. Coxeter, Regular Polytopes (Dover Publications); Magnus J. Wenninger, Polyhedron Models (Cambridge University Press).
This program is free: anyone may use it.
The developers accept no liability for any damage from its use. Check the paper's orientation and the printer's settings before printing.
Report faults and ideas to the KORVESTA project's issue tracker rather than to a developer; reports guide the next version.</translation>
    </message>
  </context>
  <context>
    <name>korvesta::TForm2</name>
    <message>
      <source>KORVESTAについて</source>
      <translation>About KORVESTA</translation>
    </message>
  </context>
  <context>
    <name>korvesta::TForm3</name>
    <message>
      <source>多面体の展開図を描く無料ソフトです</source>
      <translation>Free software for polyhedron nets</translation>
    </message>
  </context>
  <context>
    <name>Catalog</name>
    <message>
      <source>正四面体</source>
      <translation>Tetrahedron</translation>
    </message>
    <message>
      <source>立方体</source>
      <translation>Cube</translation>
    </message>
    <message>
      <source>正八面体</source>
      <translation>Octahedron</translation>
    </message>
    <message>
      <source>正十二面体</source>
      <translation>Dodecahedron</translation>
    </message>
    <message>
      <source>正二十面体</source>
      <translation>Icosahedron</translation>
    </message>
    <message>
      <source>正二十面体Ⅱ</source>
      <translation>Icosahedron II</translation>
    </message>
    <message>
      <source>切頭四面体</source>
      <translation>Truncated tetrahedron</translation>
    </message>
    <message>
      <source>切頭六面体</source>
      <translation>Truncated cube</translation>
    </message>
    <message>
      <source>切頭八面体</source>
      <translation>Truncated octahedron</translation>
    </message>
    <message>
      <source>切頭十二面体</source>
      <translation>Truncated dodecahedron</translation>
    </message>
    <message>
      <source>切頭二十面体</source>
      <translation>Truncated icosahedron</translation>
    </message>
    <message>
      <source>立方八面体</source>
      <translation>Cuboctahedron</translation>
    </message>
    <message>
      <source>二十面十二面体</source>
      <translation>Icosidodecahedron</translation>
    </message>
    <message>
      <source>大菱形立方八面体</source>
      <translation>Great rhombicuboctahedron</translation>
    </message>
    <message>
      <source>大菱形二十面十二面体</source>
      <translation>Great rhombicosidodecahedron</translation>
    </message>
    <message>
      <source>小菱形立方八面体</source>
      <translation>Small rhombicuboctahedron</translation>
    </message>
    <message>
      <source>小菱形二十面十二面体</source>
      <translation>Small rhombicosidodecahedron</translation>
    </message>
    <message>
      <source>変形立方体</source>
      <translation>Snub cube</translation>
    </message>
    <message>
      <source>変形十二面体</source>
      <translation>Snub dodecahedron</translation>
    </message>
    <message>
      <source>４面角万華鏡</source>
      <translation>Kaleidoscope of 4-faced angles</translation>
    </message>
    <message>
      <source>８面角万華鏡</source>
      <translation>Kaleidoscope of 8-faced angles</translation>
    </message>
    <message>
      <source>２０面角万華鏡</source>
      <translation>Kaleidoscope of 20-faced angles</translation>
    </message>
    <message>
      <source>星形８面体</source>
      <translation>Stellated octahedron</translation>
    </message>
    <message>
      <source>小星形１２面体</source>
      <translation>Small stellated dodecahedron</translation>
    </message>
    <message>
      <source>大１２面体</source>
      <translation>Great dodecahedron</translation>
    </message>
    <message>
      <source>大星形１２面体</source>
      <translation>Great stellated dodecahedron</translation>
    </message>
    <message>
      <source>大２０面体</source>
      <translation>Great icosahedron</translation>
    </message>
    <message>
      <source>デルタ六面体</source>
      <translation>Deltahedron of 6 faces</translation>
    </message>
    <message>
      <source>デルタ十面体</source>
      <translation>Deltahedron of 10 faces</translation>
    </message>
    <message>
      <source>デルタ十二面体</source>
      <translation>Deltahedron of 12 faces</translation>
    </message>
    <message>
      <source>デルタ十四面体</source>
      <translation>Deltahedron of 14 faces</translation>
    </message>
    <message>
      <source>デルタ十六面体</source>
      <translation>Deltahedron of 16 faces</translation>
    </message>
    <message>
      <source>正三角形の型紙</source>
      <translation>Triangle template</translation>
    </message>
    <message>
      <source>正方形の型紙</source>
      <translation>Square template</translation>
    </message>
    <message>
      <source>正五角形の型紙</source>
      <translation>Pentagon template</translation>
    </message>
    <message>
      <source>正六角形の型紙</source>
      <translation>Hexagon template</translation>
    </message>
    <message>
      <source>正七角形の型紙</source>
      <translation>Heptagon template</translation>
    </message>
    <message>
      <source>正八角形の型紙</source>
      <translation>Octagon template</translation>
    </message>
    <message>
      <source>正九角形の型紙</source>
      <translation>Nonagon template</translation>
    </message>
    <message>
      <source>正十角形の型紙</source>
      <translation>Decagon template</translation>
    </message>
    <message>
      <source>正十一角形の型紙</source>
      <translation>Hendecagon template</translation>
    </message>
    <message>
      <source>正十二角形の型紙</source>
      <translation>Dodecagon template</translation>
    </message>
  </context>
  <context>
    <name>PieceCaption</name>
    <message>
      <source>４面角万華鏡のパーツです。２４個必要です。</source>
      <translation>Part of the kaleidoscope of 4-faced angles; 24 needed.</translation>
    </message>
    <message>
      <source>８面角万華鏡のパーツです。４８個必要です。</source>
      <translation>Part of the kaleidoscope of 8-faced angles; 48 needed.</translation>
    </message>
    <message>
      <source>２０面角万華鏡のパーツです。１２０個必要です。</source>
      <translation>Part of the kaleidoscope of 20-faced angles; 120 needed.</translation>
    </message>
    <message>
      <source>ケプラーの星形８面体のパーツです。８個必要です。</source>
      <translation>Part of Kepler's stellated octahedron; 8 needed.</translation>
    </message>
    <message>
      <source>ケプラーの小星形１２面体のパーツです。１２個必要です。</source>
      <translation>Part of Kepler's small stellated dodecahedron; 12 needed.</translation>
    </message>
    <message>
      <source>ポアンソの大１２面体のパーツです。２０個必要です。</source>
      <translation>Part of Poinsot's great dodecahedron; 20 needed.</translation>
    </message>
    <message>
      <source>ケプラーの大星形１２面体のパーツです。２０個必要です。</source>
      <translation>Part of Kepler's great stellated dodecahedron; 20 needed.</translation>
    </message>
    <message>
      <source>ポアンソの大２０面体のパーツです。１２個必要です。</source>
      <translation>Part of Poinsot's great icosahedron; 12 needed.</translation>
    </message>
    <message>
      <source>デルタ多面体のパーツです。最低４個、最大２０個必要です。</source>
      <translation>Part of the deltahedra; 4 to 20 needed.</translation>
    </message>
    <message>
      <source>立方体のパーツです。６個必要です。</source>
      <translation>Part of the cube; 6 needed.</translation>
    </message>
    <message>
      <source>正十二面体のパーツです。１２個必要です。</source>
      <translation>Part of the dodecahedron; 12 needed.</translation>
    </message>
    <message>
      <source>正六角形です。多面体の面を写す型紙です。</source>
      <translation>Regular hexagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正七角形です。多面体の面を写す型紙です。</source>
      <translation>Regular heptagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正八角形です。多面体の面を写す型紙です。</source>
      <translation>Regular octagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正九角形です。多面体の面を写す型紙です。</source>
      <translation>Regular nonagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正十角形です。多面体の面を写す型紙です。</source>
      <translation>Regular decagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正十一角形です。多面体の面を写す型紙です。</source>
      <translation>Regular hendecagon: a template to copy a polyhedron's faces.</translation>
    </message>
    <message>
      <source>正十二角形です。多面体の面を写す型紙です。</source>
      <translation>Regular dodecagon: a template to copy a polyhedron's faces.</translation>
    </message>
  </context>
  <context>
    <name>Status</name>
    <message>
      <source>ケプラーの大星形１２面体のパーツです。２０個必要です。サイズは%1です</source>
      <translation>Part of Kepler's great stellated dodecahedron; 20 needed. Size %1.</translation>
    </message>
    <message>
      <source>ケプラーの小星形１２面体のパーツです。１２個必要です。サイズは%1です</source>
      <translation>Part of Kepler's small stellated dodecahedron; 12 needed. Size %1.</translation>
    </message>
    <message>
      <source>ケプラーの星形８面体のパーツです。８個必要です。サイズは%1です</source>
      <translation>Part of Kepler's stellated octahedron; 8 needed. Size %1.</translation>
    </message>
    <message>
      <source>デルタ六面体の展開図です。サイズは%1です</source>
      <translation>Net of the deltahedron of 6 faces. Size %1.</translation>
    </message>
    <message>
      <source>デルタ十二面体の展開図です。サイズは%1です</source>
      <translation>Net of the deltahedron of 12 faces. Size %1.</translation>
    </message>
    <message>
      <source>デルタ十六面体の展開図です。サイズは%1です</source>
      <translation>Net of the deltahedron of 16 faces. Size %1.</translation>
    </message>
    <message>
      <source>デルタ十四面体の展開図です。サイズは%1です</source>
      <translation>Net of the deltahedron of 14 faces. Size %1.</translation>
    </message>
    <message>
      <source>デルタ十面体の展開図です。サイズは%1です</source>
      <translation>Net of the deltahedron of 10 faces. Size %1.</translation>
    </message>
    <message>
      <source>デルタ多面体のパーツです。最低４個、最大２０個必要です。サイズは%1です</source>
      <translation>Part of the deltahedra; 4 to 20 needed. Size %1.</translation>
    </message>
    <message>
      <source>ポアンソの大１２面体のパーツです。２０個必要です。サイズは%1です</source>
      <translation>Part of Poinsot's great dodecahedron; 20 needed. Size %1.</translation>
    </message>
    <message>
      <source>ポアンソの大２０面体のパーツです。１２個必要です。サイズは%1です</source>
      <translation>Part of Poinsot's great icosahedron; 12 needed. Size %1.</translation>
    </message>
    <message>
      <source>二十面十二面体(The icosidodecahedron)です。サイズは%1です</source>
      <translation>Net of the icosidodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>二十面十二面体(The icosidodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the icosidodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>二十面十二面体(The icosidodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the icosidodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>切頭二十面体(The truncated icosahedron)です。サイズは%1です</source>
      <translation>Net of the truncated icosahedron. Size %1.</translation>
    </message>
    <message>
      <source>切頭二十面体(The truncated icosahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the truncated icosahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>切頭二十面体(The truncated icosahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the truncated icosahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>切頭八面体(The truncated octahedron)です。サイズは%1です</source>
      <translation>Net of the truncated octahedron. Size %1.</translation>
    </message>
    <message>
      <source>切頭八面体(The truncated octahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the truncated octahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>切頭八面体(The truncated octahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the truncated octahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>切頭六面体(The truncated hexahedron(cube))です。サイズは%1です</source>
      <translation>Net of the truncated hexahedron (cube). Size %1.</translation>
    </message>
    <message>
      <source>切頭六面体(The truncated hexahedron(cube))です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the truncated hexahedron (cube); normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>切頭六面体(The truncated hexahedron(cube))です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the truncated hexahedron (cube), normalised. Size %1.</translation>
    </message>
    <message>
      <source>切頭十二面体(The truncated dodecahedron)です。サイズは%1です</source>
      <translation>Net of the truncated dodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>切頭十二面体(The truncated dodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the truncated dodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>切頭十二面体(The truncated dodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the truncated dodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>切頭四面体(The truncated tetrahedron)です。サイズは%1です</source>
      <translation>Net of the truncated tetrahedron. Size %1.</translation>
    </message>
    <message>
      <source>切頭四面体(The truncated tetrahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the truncated tetrahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>切頭四面体(The truncated tetrahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the truncated tetrahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>変形十二面体(The snub dodecahedron)です。サイズは%1です</source>
      <translation>Net of the snub dodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>変形十二面体(The snub dodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the snub dodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>変形十二面体(The snub dodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the snub dodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>変形立方体(The snub cube)です。サイズは%1です</source>
      <translation>Net of the snub cube. Size %1.</translation>
    </message>
    <message>
      <source>変形立方体(The snub cube)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the snub cube; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>変形立方体(The snub cube)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the snub cube, normalised. Size %1.</translation>
    </message>
    <message>
      <source>大菱形二十面十二面体(The rhombitruncated icosidodecahedron)です。サイズは%1です</source>
      <translation>Net of the rhombitruncated icosidodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>大菱形二十面十二面体(The rhombitruncated icosidodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the rhombitruncated icosidodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>大菱形二十面十二面体(The rhombitruncated icosidodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the rhombitruncated icosidodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>大菱形立方八面体(The rhombitruncated cuboctahedron)です。サイズは%1です</source>
      <translation>Net of the rhombitruncated cuboctahedron. Size %1.</translation>
    </message>
    <message>
      <source>大菱形立方八面体(The rhombitruncated cuboctahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the rhombitruncated cuboctahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>大菱形立方八面体(The rhombitruncated cuboctahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the rhombitruncated cuboctahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>小菱形二十面十二面体(The rhombicosidodecahedron)です。サイズは%1です</source>
      <translation>Net of the rhombicosidodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>小菱形二十面十二面体(The rhombicosidodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the rhombicosidodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>小菱形二十面十二面体(The rhombicosidodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the rhombicosidodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>小菱形立方八面体(The rhombicuboctahedron)です。サイズは%1です</source>
      <translation>Net of the rhombicuboctahedron. Size %1.</translation>
    </message>
    <message>
      <source>小菱形立方八面体(The rhombicuboctahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the rhombicuboctahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>小菱形立方八面体(The rhombicuboctahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the rhombicuboctahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>正七角形です。サイズは%1です</source>
      <translation>Regular heptagon. Size %1.</translation>
    </message>
    <message>
      <source>正九角形です。サイズは%1です</source>
      <translation>Regular nonagon. Size %1.</translation>
    </message>
    <message>
      <source>正二十面体(The icosahedron)です。サイズは%1です</source>
      <translation>Net of the icosahedron. Size %1.</translation>
    </message>
    <message>
      <source>正二十面体(The icosahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the icosahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>正二十面体(The icosahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the icosahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>正八角形です。サイズは%1です</source>
      <translation>Regular octagon. Size %1.</translation>
    </message>
    <message>
      <source>正八面体(The octahedron)です。サイズは%1です</source>
      <translation>Net of the octahedron. Size %1.</translation>
    </message>
    <message>
      <source>正八面体(The octahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the octahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>正八面体(The octahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the octahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>正六角形です。サイズは%1です</source>
      <translation>Regular hexagon. Size %1.</translation>
    </message>
    <message>
      <source>正十一角形です。サイズが大きすぎます。小さくして下さい。サイズは%1です</source>
      <translation>Regular hendecagon. The size is too large: make it smaller. Size %1.</translation>
    </message>
    <message>
      <source>正十一角形です。サイズは%1です</source>
      <translation>Regular hendecagon. Size %1.</translation>
    </message>
    <message>
      <source>正十二角形です。サイズが大きすぎます。小さくして下さい。サイズは%1です</source>
      <translation>Regular dodecagon. The size is too large: make it smaller. Size %1.</translation>
    </message>
    <message>
      <source>正十二角形です。サイズは%1です</source>
      <translation>Regular dodecagon. Size %1.</translation>
    </message>
    <message>
      <source>正十二面体(The dodecahedron)です。サイズは%1です</source>
      <translation>Net of the dodecahedron. Size %1.</translation>
    </message>
    <message>
      <source>正十二面体(The dodecahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the dodecahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>正十二面体(The dodecahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the dodecahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>正十二面体のパーツです。１２個必要です。サイズは%1です</source>
      <translation>Part of the dodecahedron; 12 needed. Size %1.</translation>
    </message>
    <message>
      <source>正十角形です。サイズが大きすぎます。小さくして下さい。サイズは%1です</source>
      <translation>Regular decagon. The size is too large: make it smaller. Size %1.</translation>
    </message>
    <message>
      <source>正十角形です。サイズは%1です</source>
      <translation>Regular decagon. Size %1.</translation>
    </message>
    <message>
      <source>正四面体(The tetrahedron)です。サイズは%1です</source>
      <translation>Net of the tetrahedron. Size %1.</translation>
    </message>
    <message>
      <source>正四面体(The tetrahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the tetrahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>正四面体(The tetrahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the tetrahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>立方体(The hexahedron(cube))です。サイズは%1です</source>
      <translation>Net of the hexahedron (cube). Size %1.</translation>
    </message>
    <message>
      <source>立方体(The hexahedron(cube))です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the hexahedron (cube); normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>立方体(The hexahedron(cube))です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the hexahedron (cube), normalised. Size %1.</translation>
    </message>
    <message>
      <source>立方体のパーツです。６個必要です。サイズは%1です</source>
      <translation>Part of the cube; 6 needed. Size %1.</translation>
    </message>
    <message>
      <source>立方八面体(The cuboctahedron)です。サイズは%1です</source>
      <translation>Net of the cuboctahedron. Size %1.</translation>
    </message>
    <message>
      <source>立方八面体(The cuboctahedron)です。規格化に失敗しました。サイズは%1です</source>
      <translation>Net of the cuboctahedron; normalisation failed. Size %1.</translation>
    </message>
    <message>
      <source>立方八面体(The cuboctahedron)です。規格化は有効です。サイズは%1です</source>
      <translation>Net of the cuboctahedron, normalised. Size %1.</translation>
    </message>
    <message>
      <source>２０面角万華鏡のパーツです。１２０個必要です。サイズは%1です</source>
      <translation>Part of the kaleidoscope of 20-faced angles; 120 needed. Size %1.</translation>
    </message>
    <message>
      <source>４面角万華鏡のパーツです。２４個必要です。サイズは%1です</source>
      <translation>Part of the kaleidoscope of 4-faced angles; 24 needed. Size %1.</translation>
    </message>
    <message>
      <source>８面角万華鏡のパーツです。４８個必要です。サイズは%1です</source>
      <translation>Part of the kaleidoscope of 8-faced angles; 48 needed. Size %1.</translation>
    </message>
  </context>
</TS>
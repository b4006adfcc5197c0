<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>進行状況バー</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>名前が正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>メタデータを削除するファイルが見つかりませんでした</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>SIGINT と SIGTERM を捕捉できません。受け取るとプログラムはすぐに終了します</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>中止しました。%n 個中 %1 個のファイルは処理されませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルは、メタデータを除いたコピーを作成できませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>「%1」は既に存在します</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool は通常のファイルを書き込みませんでした</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>メタデータを除いたコピーのアクセス権を設定できません：%1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>ファイルを読み取れません：%1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>これはフォルダーで、画像ファイルではありません</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>通常のファイルではない（パイプ、ソケット、デバイス）ため、開きませんでした</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>フォルダー %1 は読み取り専用のため、画像の隣にメタデータを除いたコピーを書き込めません。画像を自分のフォルダーにコピーし、そこでメタデータを削除してください。</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool が予期せず停止しました</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>ExifTool を起動できませんでした</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool は終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool はコピーを書き込みませんでした</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>コピーに「%1」という名前を付けられません：%2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>コピーに名前が付く前に別のプログラムがコピーを変更したため、コピーを削除しました</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>PNG に、メタデータを除いたコピーには残せない必須チャンク「%1」があり、これがないと画像を表示できません</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>コピーのバイト %1 に、プログラムが説明できないバイトがあります</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>JPEG は階層モードで保存されており、一般的なプログラムでは表示できません</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>JPEG のバイト %1 にあるフレームヘッダーの形式が正しくありません</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>JPEG のバイト %1 に 2 つ目のフレームヘッダーがあります</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>JPEG のバイト %1 にあるスキャンヘッダーの形式が正しくありません</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>PNG の画像データを読み取れません</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>PNG の画像データに画像に必要な分より多くのデータが含まれており、書き直せません</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>PNG の画像データが画像の終わりより前で途切れています</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>PNG の画像データが壊れています</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>PNG のヘッダーチャンクの形式が正しくありません</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>PNG の画像が大きすぎます</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>PNG のパレットがないか、形式が正しくありません</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>この種類のファイルのコピーは組み立てられません</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>処理中：</translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>%1 のフォルダーの応答を待っています</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool を利用できません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>指定したファイルとフォルダーから、ウィンドウを開かずにメタデータを削除します。各ファイルの隣にメタデータを除いたコピー「removed_&lt;名前&gt;」を書き込み、ファイルごとに 1 行出力します。</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>デスクトップの設定に従わず、ウィンドウをライトまたはダークで表示します。</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>一覧に追加する、またはメタデータを削除するファイルとフォルダー。</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[パス...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext は --clean と一緒にのみ使用できます。</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext にはパターンが必要です（例：--ext jpg、--ext &quot;*&quot;）。</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean には少なくとも 1 つのファイルまたはフォルダーが必要です。</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme はウィンドウ表示時にのみ使用できます。</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme には &quot;light&quot; か &quot;dark&quot; を指定してください（&quot;%1&quot; は使えません）。</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>詳しくは &quot;kelvane --help&quot; を参照してください。</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>--clean と一緒に使うと、処理の終了時にデスクトップ通知を表示します。通知のボタンでコピーのあるフォルダーを開けます。</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify は --clean と一緒にのみ使用できます。</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>--clean と一緒に使うと、ファイルごとに JSON オブジェクトを 1 つ（パス、コピー、判定、理由、写真に含まれていたもの）出力し、最後に集計のオブジェクトを出力します。</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>--clean と一緒に使うと、標準出力の各レコードを改行ではなく NUL で終え、名前を引用符なしで出力します。このとき --files-from は NUL 区切りのパスを読み込みます。</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>--clean と一緒に使うと、ファイル に 1 行に 1 つずつ書かれたパスからもメタデータを削除します（&quot;-&quot; は標準入力）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 は --clean と一緒にのみ使用できます。</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from にはファイル、または標準入力を表す &quot;-&quot; が必要です。</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>--clean と併用すると、「フォルダーの JPG/PNG を追加」と同じように、名前が .パターン で終わるフォルダー内のファイルを対象にします（* はすべてのファイル）。省略時は大文字・小文字を問わず .jpg、.jpeg、.png、.webp、.gif、.tif、.tiff、.heic、.heif、.avif です。</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>JPEG、PNG、WebP、GIF、TIFF、HEIC、AVIF の写真から隠れたメタデータ（カメラ、GPS 位置、作成者、コメント）を削除し、それぞれの隣にメタデータを除いたコピーを書き込みます。</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1（「いいえ」と回答：確認できる相手がいません）</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1（キャンセル：確認できる相手がいません）</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>GIF のバイト %1 にあるグラフィック制御拡張の長さが正しくありません</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>HEIF に主画像が指定されていません</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>HEIF の画像は、このプログラムでコピーできない項目でできています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>HEIF の画像に、記述されていない項目が必要です</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>HEIF が、存在しないプロパティを項目に結び付けています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>HEIF の画像に、このプログラムでコピーできないプロパティが必要です</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>HEIF の項目が多すぎます</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>HEIF のブランドが画像のものではありません</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>HEIF が大きすぎて、このプログラムのコピーに収まりません</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>TIFF の %1 ページ目のタグが、あり得ない型になっています</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>TIFF の %1 ページ目は旧形式の JPEG で、このプログラムではコピーできません</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>TIFF の %1 ページ目の JPEG テーブルに、テーブル以外のものが入っています</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>TIFF の %1 ページ目に画像データがありません</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>TIFF の %1 ページ目の JPEG ストリップまたはタイルに、画像以外のものが入っています</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>TIFF が %1 ページ目で 4 GB を超えます</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>WebP の拡張ヘッダー（VP8X）の長さが正しくありません</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>WebP のアニメーション ヘッダー（ANIM）が、正しい長さの 1 つだけになっていません</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>WebP のフレーム（ANMF）がそのヘッダーより短くなっています</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>WebP のフレーム（ANMF）に、その終わりを越えるチャンクがあります</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>WebP のフレーム（ANMF）に画像がちょうど 1 つ入っていません</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>WebP のアニメーションにヘッダー（VP8X、ANIM）またはフレーム（ANMF）がありません</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>WebP に画像がちょうど 1 つ入っていません</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>WebP の画像が、このプログラムで読めるヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>WebP のキャンバスが拡張ヘッダーに収まらないほど大きすぎます</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>WebP が RIFF ヘッダーに収まらないほど大きすぎます</translation>
    </message>
</context>
<context>
    <name>CopyCheck</name>
    <message>
        <source>GPS position</source>
        <translation>GPS 位置</translation>
    </message>
    <message>
        <source>PNG text</source>
        <translation>PNG テキスト</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>メーカーノート</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>削除できなかったため、コピーは残していません：%1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>ポインターファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>無効な画像：%1 は Windows のカーソルファイルではありません</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>アプリケーション エラー</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>このメッセージのスクリーンショットを %1 までメールでお送りください</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>EXIF データが短すぎてヘッダーを収められません</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>EXIF データが TIFF ヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>EXIF ディレクトリ %1 が既に読んだディレクトリに戻ります</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>EXIF ディレクトリ %1 が EXIF データの外にあります</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>EXIF ディレクトリ %1 のエントリ数は %2 で、写真としては多すぎます</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>EXIF データのフィールドが写真としては多すぎます</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>EXIF ディレクトリ %1 に不明な型のエントリがあります</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>EXIF ディレクトリ %1 の値が EXIF データの外にあります</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>ファイルを追加 - Ctrl キーを押しながら複数選択できます</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>名前が正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>フォルダー名に制御文字または &quot;?&quot; が含まれています</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>名前またはそのパスが長すぎます</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>名前付きパイプであり、ファイルではありません</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ソケットであり、ファイルではありません</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>デバイスであり、ファイルではありません</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>どこにもつながっていないリンクです</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>読み込むファイルの拡張子を入力してください：

（* はすべてのファイル、txt はすべての txt ファイル、doc はすべての doc ファイル など）</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダーを選択してください：</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>次のパスは読み取れなかったため、その中の写真は一覧にありません：</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>ほか %n 件（詳細を参照）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>ここにファイルをドラッグ＆ドロップしてください。項目をダブルクリックすると、リストから外れます。| の線を右へウィンドウの外まで動かすと、名前全体が表示されます。</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>JPG/PNG ファイルを追加</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>メタデータを削除</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>フォルダーの JPG/PNG を追加</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>サンプル ファイルを読み込む</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG ファイル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>メタデータを除いたコピーが大きすぎて確認できません</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>メタデータを除いたコピーを読み取れません：%1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>メタデータを除いたコピーを書き込めません：%1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>確認中にコピーが置き換えられました</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>コピーを置き換えられません：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>「%1」はこのプログラムが作成したコピーではありません</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>メタデータを除いたコピーを開けません：%1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>メタデータを除いたコピーが通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS がカラープロファイルを読み取れません</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>カラープロファイルがデバイスリンク、抽象、または名前付きカラーのプロファイルで、写真には使えません</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>カラープロファイルの種類が不明です</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>カラープロファイルの色空間が不明です</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>カラープロファイルのプロファイル接続空間が不明です</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>カラープロファイルに Little CMS が使える色がありません</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>カラープロファイルを書き直すと同じ内容になりません</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS がカラープロファイルを書き直せません</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>カラープロファイルが途中で切れています</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>カラープロファイルにシグネチャがありません</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>カラープロファイルのタグテーブルがプロファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>カラープロファイルのタグがプロファイルの外にあります</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>JPEG がバイト %1 から始まる画像データの途中、終了マーカーの前で終わっています</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>ファイルの先頭が JPEG の形式になっていません</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>JPEG がバイト %1 で終了マーカーなしに終わっています</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>JPEG のバイト %1 に、セグメントが始まるはずの位置で予期しないデータがあります</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>JPEG がバイト %1 のフィルバイトの連続で終わっています</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>JPEG のバイト %1 に 2 つ目の画像開始マーカーがあります</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>JPEG がバイト %2 の %1 セグメントの途中で終わっています</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>JPEG のバイト %1 の画像データがフレームヘッダーより前にあります</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>JPEG に画像データがありません</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>ファイルの先頭が PNG の形式になっていません</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>PNG がバイト %1 で終了チャンク（IEND）なしに終わっています</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>PNG がバイト %1 のチャンクヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>PNG のバイト %1 に、チャンクが始まるはずの位置で予期しないデータがあります</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>PNG のバイト %2 にある %1 チャンクが壊れています（CRC が一致しません）</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>PNG がヘッダーチャンクで始まっていません</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>PNG のバイト %1 に 2 つ目のヘッダーチャンクがあります</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>PNG のヘッダーチャンクの長さが正しくありません</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>PNG に画像データがありません</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>JPEG のバイト %2 にある %1 セグメントが、ありえない長さ %3 バイトを示しています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>PNG のバイト %2 にある %1 チャンクが、ありえない長さ %3 バイトを示しています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>PNG のバイト %2 にある %1 チャンクは %3 バイトを示していますが、ファイルの残り（%4 バイト）より長くなっています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>JPEG のバイト %2 にある %1 セグメントは %3 バイトを示していますが、ファイルの残り（%4 バイト）より長くなっています</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>GIF に画像がありません</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>ファイルの先頭が GIF の形式になっていません</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>GIF が論理画面記述子の途中で終わっています</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>GIF がグローバルカラーテーブルの途中で終わっています</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>GIF がバイト %1 で終了マーカーなしに終わっています</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>GIF のブロックが %1 個を超えています</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>GIF のバイト %1 に、ブロックが始まるはずの位置で予期しないデータがあります</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>GIF がバイト %1 のブロックの途中で終わっています</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>ファイルの先頭が HEIF ファイルの形式になっていません</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>HEIF ファイルに meta ボックスが 1 つではなく %1 個あります</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>HEIF ファイルがバイト %1 のボックスヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>HEIF のバイト %2 にある %1 ボックスは %3 バイトを示していますが、残りは %4 バイトです</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>HEIF ファイルのボックスが %1 個を超えています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>HEIF のボックスの入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>ファイルは HEIF または AVIF の画像ではありません（ブランド %1）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>HEIF の meta ボックスに %1 ボックスが複数あります</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>HEIF のプライマリアイテム %1 が記述されていません</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>HEIF がアイテム %1 を 2 回記述しています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>HEIF のアイテム位置の幅が %1 バイトになっています</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>HEIF がアイテム %1 の位置を 2 回、または記述のないまま示しています</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>HEIF のアイテム %1 が別の場所にあります（参照 %2、方式 %3）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>HEIF のアイテム %1 にファイルの範囲外のバイトがあります（%3 からの %2 バイト）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>HEIF のアイテム %1 に idat ボックスの範囲外のバイトがあります（%3 からの %2 バイト）</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>HEIF がアイテム %1 をプロパティ %2 に関連付けていますが、どちらかが存在しません</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>HEIF のバイト %2 にある %1 ボックスが、内容に対して短すぎます</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>HEIF のバイト %2 にある %1 ボックスのバージョン（%3）が不明です</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>HEIF ファイルのアイテムエントリが %1 個を超えています</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>ファイルの先頭が TIFF の形式になっていません</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>ファイルは BigTIFF で、これはサポートされていません</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>TIFF のディレクトリオフセット %1 がヘッダーの中を指しています</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>TIFF のバイト %1 のディレクトリに 2 回目に到達しました（ループ）</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>TIFF のディレクトリが %1 個を超えています</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>TIFF のバイト %1 のディレクトリがファイルの末尾を越えています</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>TIFF のディレクトリエントリが %1 個を超えています</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>TIFF のバイト %2 にあるタグ %1 は型 %4 の値を %3 個示していますが、TIFF に収まる量を超えています</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>TIFF のバイト %2 にあるタグ %1 の値がファイルの外にあります（バイト %4 からの %3 バイト）</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>TIFF のバイト %2 にあるタグ %1 にはディレクトリオフセットが入っているはずです</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>TIFF のバイト %1 のディレクトリに、タグ %3 のないタグ %2 があります</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>TIFF のバイト %1 のディレクトリが示す画像データのオフセットは %2 個、長さは %3 個です</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>TIFF のバイト %1 のディレクトリがファイル外の画像データを示しています（バイト %3 からの %2 バイト）</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>TIFF のバイト %2 にあるタグ %1 にはオフセットまたは長さが入っているはずです</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>TIFF のバイト %2 にあるタグ %1 が %3 個を超えるストリップまたはタイルを示しています</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>ファイルの先頭が WebP の形式になっていません</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>WebP の RIFF ヘッダーが、ありえないサイズ %1 を示しています</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>WebP の RIFF ヘッダーはサイズ %1 を示していますが、ファイルのサイズ（%2）より大きくなっています</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>WebP がバイト %1 のチャンクヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>WebP のバイト %1 に、チャンクが始まるはずの位置で予期しないデータがあります</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>WebP のバイト %2 にある %1 チャンクは長さ %3 を示していますが、ファイルの残り（%4）より長くなっています</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>WebP のバイト %2 にある %1 チャンクの長さが奇数で、後ろにパディングバイトがありません</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>WebP のチャンクが %1 個を超えています</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>WebP が画像または拡張ヘッダー（VP8X）で始まっていません</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>WebP のバイト %1 に、最初のチャンクより後ろで拡張ヘッダー（VP8X）があります</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>WebP の拡張ヘッダー（VP8X）の長さが正しくありません</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>WebP に画像データがありません</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>ファイルは JPEG、PNG、WebP、GIF、TIFF、HEIF のいずれの画像でもありません</translation>
    </message>
</context>
<context>
    <name>Joiners</name>
    <message>
        <source>%1: %2</source>
        <comment>a label, then its value</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between items that hold lists of their own</comment>
        <translation>／</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a name, then its details</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG ファイル</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>メタデータを削除するファイルです。1 行に 1 つのフルパスが入ります。Delete キーまたはダブルクリックで、選択した行をリストから外します。行をドラッグするか Ctrl+↑ または Ctrl+↓ キーを押すと、行を移動できます。</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>フォルダーとそのすべてのサブフォルダーから、選んだ拡張子のファイルをすべて追加します。</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>リストからすべてのファイルを外します。</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>プログラムに付属のサンプル画像を追加します。</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>リストの各ファイルの隣に、removed_ にファイル名を続けた名前で、メタデータを除いたコピーを書き込みます。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>メタデータを削除しているファイルと、処理の進み具合を示します。</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>リストに追加する JPEG、PNG、WebP、GIF、TIFF、HEIC、AVIF ファイルを選びます。</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>中止しました。</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>完了しました。

%n 個中 %1 個のファイルは、メタデータを除いたコピーを作成できませんでした。理由は詳細を参照してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n 個のファイルは処理されませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルは、メタデータを除いたコピーを作成できませんでした。理由は詳細を参照してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n 個のファイルに削除できないデータがあったため、コピーを作成しませんでした：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>%1 に含まれていた情報</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル：%1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>コピー：%1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>コピー：なし</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>理由：</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>確認：コピーを読み直しましたが、ExifTool では除去できないデータがまだ残っています。</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>メタデータを除いたコピーは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>確認：画像の符号化データ以外のコピーのバイトはすべて、Kelvane が確認した値から書き込んだものです。さらにコピーを読み直し、画像の見た目を決める情報だけが残っていることを確かめました。</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>確認：画像の符号化データ以外のコピーのバイトはすべて、Kelvane が確認した値から書き込んだものですが、コピーを読み直せませんでした。</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>含まれていた情報…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>コピーを表示</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>除去済み</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>残存データ</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>メタデータを削除する写真がありません</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>メタデータを削除しました</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>一部の写真からメタデータを削除できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n 個のファイルからメタデータを削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n 個のファイルからメタデータを削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>GPS 位置情報あり %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>カメラ名あり %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>シリアル番号あり %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>人名または著作権情報あり %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>サムネイルまたはプレビューあり %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n 個のファイルからメタデータを削除しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n 個のファイルに削除できないデータがありました（残存データあり、コピーなし）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n 個のファイルからメタデータを削除しました（未確認）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n 個のファイルで失敗しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>フォルダーを開けませんでした：%1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>これらのサンプル ファイルが保存されているフォルダーを開きますか？（作業の前に内容を確認できます）</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>設定「%1」を %2 に保存できません</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>スキン ファイル %1 を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>GPS データ</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>カメラの詳細</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>人物と著作権</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1、シリアル番号 %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>GPS 位置：%1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>カメラ：%1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>サムネイルとプレビュー：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>説明とコメント：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>その他のフィールド %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>カラープロファイル：名前を削除、色は保持</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>カラープロファイル「%1」：名前を削除、色は保持</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>壊れたカラープロファイル（削除）</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>コンテンツ認証情報（%1）</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>独自または不明な PNG チャンク（%1）</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>コピーに残さない PNG チャンク（%1）</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>JPEG コメント</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>コピーに残さない JPEG セグメント（%1）</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>JFIF サムネイル（%1）</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>画像の終端より後ろのバイト（%1 バイト）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>画像の終端より後ろにある別の画像（%1 バイト）</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>コピーに残さない WebP チャンク（%1）</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>コピーに残さない GIF 拡張（%1）</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>コピーに残さない TIFF タグ（%1）</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>コピーに残さない HEIF 項目（%1）</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>ツールフォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>ツールフォルダー %1 を読み取れません：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>他のユーザーが書き込みまたは読み取りできます（モード %1、想定は 700）</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>ツールフォルダー %1 は安全ではありません：%2。ツールは起動されませんでした。</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>ExifTool がインストールされていないため、メタデータを削除できません。パッケージ libimage-exiftool-perl をインストールし（sudo apt install libimage-exiftool-perl）、もう一度「メタデータを削除」を押してください。</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>ツール %1 を書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>削除したもの：</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>削除するメタデータはありませんでした。</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>除去済み、未確認</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>お待ちください.. </translation>
    </message>
</context>
</TS>

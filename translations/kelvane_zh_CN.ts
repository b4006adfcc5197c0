<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>no file to clean was found</source>
        <translation>未找到要清理的文件</translation>
    </message>
    <message>
        <source>cannot catch SIGINT and SIGTERM; they end the program at once</source>
        <translation>无法捕获 SIGINT 和 SIGTERM；收到时程序将立即结束</translation>
    </message>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>已停止；%n 个文件中有 %1 个未处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个未能生成干净副本。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanCopy</name>
    <message>
        <source>&apos;%1&apos; already exists</source>
        <translation>“%1”已存在</translation>
    </message>
    <message>
        <source>ExifTool wrote no regular file</source>
        <translation>ExifTool 未写入普通文件</translation>
    </message>
    <message>
        <source>Cannot set the permissions of the clean copy: %1</source>
        <translation>无法设置干净副本的权限：%1</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>It is a folder, not an image file</source>
        <translation>这是文件夹，不是图像文件</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, socket or device), so it was not opened</source>
        <translation>这不是普通文件（管道、套接字或设备），因此未打开</translation>
    </message>
    <message>
        <source>The folder %1 is read-only for you, so no clean copy can be written beside the image. Copy the image into one of your own folders and clean it there.</source>
        <translation>文件夹 %1 对您是只读的，因此无法在图像旁写入干净副本。请将图像复制到您自己的文件夹中，再在那里清理。</translation>
    </message>
    <message>
        <source>ExifTool stopped unexpectedly</source>
        <translation>ExifTool 意外停止</translation>
    </message>
    <message>
        <source>ExifTool could not be started</source>
        <translation>无法启动 ExifTool</translation>
    </message>
    <message>
        <source>ExifTool ended with exit code %1</source>
        <translation>ExifTool 以退出代码 %1 结束</translation>
    </message>
    <message>
        <source>ExifTool wrote no copy</source>
        <translation>ExifTool 未写入副本</translation>
    </message>
    <message>
        <source>Cannot name the copy &apos;%1&apos;: %2</source>
        <translation>无法将副本命名为“%1”：%2</translation>
    </message>
    <message>
        <source>Another program changed the copy before it got its name, so it was removed</source>
        <translation>副本在获得名称之前被另一个程序修改，因此已将其移除</translation>
    </message>
</context>
<context>
    <name>CleanImage</name>
    <message>
        <source>The PNG holds a critical chunk &apos;%1&apos; that a clean copy cannot keep, and the picture cannot be shown without it</source>
        <translation>PNG 包含干净副本不能保留的关键块“%1”，而没有它就无法显示图像</translation>
    </message>
    <message>
        <source>The copy holds bytes the program cannot account for, at byte %1</source>
        <translation>副本第 %1 字节处有程序无法解释的字节</translation>
    </message>
    <message>
        <source>The JPEG is stored in hierarchical mode, which no common program shows</source>
        <translation>JPEG 以分层模式存储，常见程序都无法显示</translation>
    </message>
    <message>
        <source>The JPEG&apos;s frame header at byte %1 is malformed</source>
        <translation>JPEG 第 %1 字节处的帧头格式不正确</translation>
    </message>
    <message>
        <source>A second frame header at byte %1 of the JPEG</source>
        <translation>JPEG 第 %1 字节处出现第二个帧头</translation>
    </message>
    <message>
        <source>The JPEG&apos;s scan header at byte %1 is malformed</source>
        <translation>JPEG 第 %1 字节处的扫描头格式不正确</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data cannot be read</source>
        <translation>无法读取 PNG 的图像数据</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data holds more than the image needs and cannot be written anew</source>
        <translation>PNG 的图像数据多于图像所需，无法重新写入</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data ends before the image does</source>
        <translation>PNG 的图像数据在图像结束之前就结束了</translation>
    </message>
    <message>
        <source>The PNG&apos;s image data is damaged</source>
        <translation>PNG 的图像数据已损坏</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk is malformed</source>
        <translation>PNG 头部块的格式不正确</translation>
    </message>
    <message>
        <source>The PNG&apos;s image is too large</source>
        <translation>PNG 的图像过大</translation>
    </message>
    <message>
        <source>The PNG&apos;s palette is missing or malformed</source>
        <translation>PNG 的调色板缺失或格式不正确</translation>
    </message>
    <message>
        <source>The program cannot compose a copy of this kind of file</source>
        <translation>程序无法为这类文件组合副本</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>Processing: </source>
        <translation>正在处理：</translation>
    </message>
    <message>
        <source>Waiting for the folder of %1 to answer</source>
        <translation>正在等待 %1 所在的文件夹响应</translation>
    </message>
    <message>
        <source>ExifTool is not available</source>
        <translation>ExifTool 不可用</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Clean the files and folders given without opening a window: write a clean copy &quot;removed_&lt;name&gt;&quot; beside each file and print one line per file.</source>
        <translation>不打开窗口，清理给定的文件和文件夹：在每个文件旁写入干净副本“removed_&lt;名称&gt;”，每个文件输出一行。</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Show the window light or dark instead of following the desktop.</source>
        <translation>以浅色或深色显示窗口，而不跟随桌面设置。</translation>
    </message>
    <message>
        <source>light|dark</source>
        <translation>light|dark</translation>
    </message>
    <message>
        <source>Files and folders to list or clean.</source>
        <translation>要列出或清理的文件和文件夹。</translation>
    </message>
    <message>
        <source>[PATH...]</source>
        <translation>[路径...]</translation>
    </message>
    <message>
        <source>--ext is only used with --clean.</source>
        <translation>--ext 只能与 --clean 一起使用。</translation>
    </message>
    <message>
        <source>--ext needs a pattern, e.g. --ext jpg or --ext &quot;*&quot;.</source>
        <translation>--ext 需要一个模式，例如 --ext jpg 或 --ext &quot;*&quot;。</translation>
    </message>
    <message>
        <source>--clean needs at least one file or folder.</source>
        <translation>--clean 至少需要一个文件或文件夹。</translation>
    </message>
    <message>
        <source>--color-scheme is only used with the window.</source>
        <translation>--color-scheme 只能用于窗口。</translation>
    </message>
    <message>
        <source>--color-scheme takes &quot;light&quot; or &quot;dark&quot;, not &quot;%1&quot;.</source>
        <translation>--color-scheme 只接受 &quot;light&quot; 或 &quot;dark&quot;，不接受 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Try &quot;kelvane --help&quot; for more information.</source>
        <translation>运行 &quot;kelvane --help&quot; 了解更多信息。</translation>
    </message>
    <message>
        <source>paths</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>With --clean, show a desktop notification when the cleaning is over, with a button that opens the folder of the copies.</source>
        <translation>与 --clean 一起使用：清理结束时显示桌面通知，通知上的按钮可打开副本所在的文件夹。</translation>
    </message>
    <message>
        <source>--notify is only used with --clean.</source>
        <translation>--notify 只能与 --clean 一起使用。</translation>
    </message>
    <message>
        <source>With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo carried) and a summary object last.</source>
        <translation>与 --clean 一起使用：每个文件输出一个 JSON 对象（路径、副本、结论、原因、照片包含的内容），最后输出一个汇总对象。</translation>
    </message>
    <message>
        <source>With --clean, end each record on standard output with NUL instead of a line break and write names unquoted; --files-from then reads NUL-separated paths.</source>
        <translation>与 --clean 一起使用：标准输出中的每条记录以 NUL 而非换行结尾，名称不加引号；此时 --files-from 读取以 NUL 分隔的路径。</translation>
    </message>
    <message>
        <source>With --clean, also clean the paths listed in FILE, one a line (&quot;-&quot; for standard input).</source>
        <translation>与 --clean 一起使用：同时清理 文件 中列出的路径，每行一个（&quot;-&quot; 表示标准输入）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>--%1 is only used with --clean.</source>
        <translation>--%1 只能与 --clean 一起使用。</translation>
    </message>
    <message>
        <source>--files-from needs a file, or &quot;-&quot; for standard input.</source>
        <translation>--files-from 需要一个文件，或用 &quot;-&quot; 表示标准输入。</translation>
    </message>
    <message>
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case.</source>
        <translation>与 --clean 一起使用时，像“添加文件夹中的 JPG/PNG”一样，选取文件夹中名称以 .模式 结尾的文件（* 表示所有文件）。不指定时：.jpg、.jpeg、.png、.webp、.gif、.tif、.tiff、.heic、.heif 和 .avif，不区分大小写。</translation>
    </message>
    <message>
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one.</source>
        <translation>移除 JPEG、PNG、WebP、GIF、TIFF、HEIC 和 AVIF 照片中的隐藏元数据（相机、GPS 位置、作者、注释），并在每张照片旁写入干净副本。</translation>
    </message>
</context>
<context>
    <name>CommandLinePrompts</name>
    <message>
        <source>%1 (answered No: there is nobody to ask)</source>
        <translation>%1（已回答“否”：无人可询问）</translation>
    </message>
    <message>
        <source>%1 (cancelled: there is nobody to ask)</source>
        <translation>%1（已取消：无人可询问）</translation>
    </message>
</context>
<context>
    <name>ComposeGif</name>
    <message>
        <source>The GIF&apos;s graphic control extension at byte %1 has the wrong length</source>
        <translation>GIF 在第 %1 字节处的图形控制扩展长度不对</translation>
    </message>
</context>
<context>
    <name>ComposeHeif</name>
    <message>
        <source>The HEIF names no primary image</source>
        <translation>该 HEIF 未指明主图像</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture is made of an item this program cannot copy</source>
        <translation>该 HEIF 的图像由本程序无法复制的项目构成</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs an item it does not describe</source>
        <translation>该 HEIF 的图像需要一个未加描述的项目</translation>
    </message>
    <message>
        <source>The HEIF ties an item to a property it lacks</source>
        <translation>该 HEIF 将项目关联到它并不包含的属性</translation>
    </message>
    <message>
        <source>The HEIF&apos;s picture needs a property this program cannot copy</source>
        <translation>该 HEIF 的图像需要一个本程序无法复制的属性</translation>
    </message>
    <message>
        <source>The HEIF holds too many items</source>
        <translation>该 HEIF 含有的项目过多</translation>
    </message>
    <message>
        <source>The HEIF&apos;s brand is not one of an image</source>
        <translation>该 HEIF 的品牌不属于图像</translation>
    </message>
    <message>
        <source>The HEIF is too large for this program&apos;s copy</source>
        <translation>该 HEIF 太大，本程序无法为其制作副本</translation>
    </message>
</context>
<context>
    <name>ComposeTiff</name>
    <message>
        <source>A tag on page %1 of the TIFF has a type it cannot have</source>
        <translation>TIFF 第 %1 页的某个标签具有它不可能有的类型</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF is an old-style JPEG, which this program cannot copy</source>
        <translation>TIFF 第 %1 页是旧式 JPEG，本程序无法复制</translation>
    </message>
    <message>
        <source>The JPEG tables of page %1 of the TIFF hold more than tables</source>
        <translation>TIFF 第 %1 页的 JPEG 表中含有表以外的内容</translation>
    </message>
    <message>
        <source>Page %1 of the TIFF has no image data</source>
        <translation>TIFF 第 %1 页没有图像数据</translation>
    </message>
    <message>
        <source>A JPEG strip or tile of page %1 of the TIFF holds more than its image</source>
        <translation>TIFF 第 %1 页的某个 JPEG 条带或图块含有图像以外的内容</translation>
    </message>
    <message>
        <source>The TIFF grows past 4 GB at page %1</source>
        <translation>TIFF 在第 %1 页超过 4 GB</translation>
    </message>
</context>
<context>
    <name>ComposeWebp</name>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>WebP 的扩展头（VP8X）长度不对</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation header (ANIM) is not one of the right length</source>
        <translation>WebP 的动画头（ANIM）不是唯一一个长度正确的头</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP is shorter than its header</source>
        <translation>WebP 的一帧（ANMF）比其帧头还短</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP holds a chunk that runs past its end</source>
        <translation>WebP 的一帧（ANMF）含有超出其末尾的块</translation>
    </message>
    <message>
        <source>A frame (ANMF) of the WebP does not hold one image</source>
        <translation>WebP 的一帧（ANMF）并非恰好含有一幅图像</translation>
    </message>
    <message>
        <source>The WebP&apos;s animation lacks its header (VP8X, ANIM) or its frames (ANMF)</source>
        <translation>WebP 的动画缺少其头（VP8X、ANIM）或其帧（ANMF）</translation>
    </message>
    <message>
        <source>The WebP does not hold one image</source>
        <translation>该 WebP 并非恰好含有一幅图像</translation>
    </message>
    <message>
        <source>The WebP&apos;s image does not begin with a header this program can read</source>
        <translation>WebP 的图像开头不是本程序能读取的头</translation>
    </message>
    <message>
        <source>The WebP&apos;s canvas is too large for its extended header</source>
        <translation>WebP 的画布对其扩展头来说太大</translation>
    </message>
    <message>
        <source>The WebP is too large for its RIFF header</source>
        <translation>该 WebP 对其 RIFF 头来说太大</translation>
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
        <translation>PNG 文本</translation>
    </message>
    <message>
        <source>maker notes</source>
        <translation>厂商注释</translation>
    </message>
    <message>
        <source>could not be removed, so no copy was kept: %1</source>
        <translation>无法移除，因此未保留副本：%1</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <source>Cannot read the pointer file %1: %2</source>
        <translation>无法读取指针文件 %1：%2</translation>
    </message>
    <message>
        <source>Invalid picture: %1 is not a Windows cursor file</source>
        <translation>无效图片：%1 不是 Windows 光标文件</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>ErrorTrap</name>
    <message>
        <source>in %1 at line %2</source>
        <translation>位于 %1 第 %2 行</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>请将此消息的屏幕截图通过电子邮件发送至 %1</translation>
    </message>
</context>
<context>
    <name>ExifReader</name>
    <message>
        <source>The EXIF data is too short to hold its header</source>
        <translation>EXIF 数据太短，容不下其文件头</translation>
    </message>
    <message>
        <source>The EXIF data does not begin with a TIFF header</source>
        <translation>EXIF 数据不是以 TIFF 文件头开始的</translation>
    </message>
    <message>
        <source>The EXIF directory %1 leads back to one read before</source>
        <translation>EXIF 目录 %1 指回一个已读过的目录</translation>
    </message>
    <message>
        <source>The EXIF directory %1 lies outside the EXIF data</source>
        <translation>EXIF 目录 %1 位于 EXIF 数据之外</translation>
    </message>
    <message>
        <source>The EXIF directory %1 has %2 entries, more than a photo holds</source>
        <translation>EXIF 目录 %1 有 %2 个条目，比照片应有的多</translation>
    </message>
    <message>
        <source>The EXIF data holds more fields than a photo does</source>
        <translation>EXIF 数据包含的字段比照片应有的多</translation>
    </message>
    <message>
        <source>The EXIF directory %1 holds entries of no known type</source>
        <translation>EXIF 目录 %1 含有未知类型的条目</translation>
    </message>
    <message>
        <source>A value in the EXIF directory %1 lies outside the EXIF data</source>
        <translation>EXIF 目录 %1 中的一个值位于 EXIF 数据之外</translation>
    </message>
</context>
<context>
    <name>FileDialogIntake</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 可选择多个文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Index out of bounds</source>
        <translation>索引超出范围</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>FolderEnumeration</name>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>the folder name holds a control character or a &quot;?&quot;</source>
        <translation>文件夹名称包含控制字符或 &quot;?&quot;</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>路径过长</translation>
    </message>
    <message>
        <source>the name or its path is too long</source>
        <translation>名称或其路径过长</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>这是一个指向不存在目标的链接</translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>输入要加载的文件扩展名：

（* 表示所有文件，txt 表示所有 txt 文件，doc 表示所有 doc 文件，依此类推）</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
    <message>
        <source>These could not be listed, so the photos in them are not in the list:</source>
        <translation>无法读取以下路径，因此其中的照片不在列表中：</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>以及另外 %n 项（见详细信息）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>将文件拖放到此处。双击项目可将其移除。将 | 线向右拖出窗口即可显示完整名称。</translation>
    </message>
    <message>
        <source>Add JPG/PNG File(s)</source>
        <translation>添加 JPG/PNG 文件</translation>
    </message>
    <message>
        <source>Start Removing</source>
        <translation>开始移除</translation>
    </message>
    <message>
        <source>Add All JPG/PNG File(s) In Folder</source>
        <translation>添加文件夹中的 JPG/PNG</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>加载示例文件</translation>
    </message>
    <message>
        <source>JPG/PNG File(s)</source>
        <translation>JPG/PNG 文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>HiddenCopyRewrite</name>
    <message>
        <source>The clean copy is too large to check</source>
        <translation>干净副本过大，无法检查</translation>
    </message>
    <message>
        <source>Cannot read the clean copy: %1</source>
        <translation>无法读取干净副本：%1</translation>
    </message>
    <message>
        <source>Cannot write the clean copy: %1</source>
        <translation>无法写入干净副本：%1</translation>
    </message>
    <message>
        <source>The copy was replaced while it was checked</source>
        <translation>检查期间副本被替换</translation>
    </message>
    <message>
        <source>Cannot replace the copy: %1</source>
        <translation>无法替换副本：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a copy this program made</source>
        <translation>“%1”不是本程序生成的副本</translation>
    </message>
    <message>
        <source>Cannot open the clean copy: %1</source>
        <translation>无法打开干净副本：%1</translation>
    </message>
    <message>
        <source>The clean copy is not a regular file</source>
        <translation>干净副本不是普通文件</translation>
    </message>
</context>
<context>
    <name>IccAnonymiser</name>
    <message>
        <source>Little CMS cannot read the colour profile</source>
        <translation>Little CMS 无法读取颜色配置文件</translation>
    </message>
    <message>
        <source>The colour profile is a device link, abstract or named colour profile, which a photo cannot use</source>
        <translation>颜色配置文件是设备链接、抽象或命名颜色配置文件，照片无法使用</translation>
    </message>
    <message>
        <source>The colour profile is of no known kind</source>
        <translation>颜色配置文件的类型未知</translation>
    </message>
    <message>
        <source>The colour profile is of no known colour space</source>
        <translation>颜色配置文件的色彩空间未知</translation>
    </message>
    <message>
        <source>The colour profile has no known connection space</source>
        <translation>颜色配置文件的连接空间未知</translation>
    </message>
    <message>
        <source>The colour profile holds no colours Little CMS can use</source>
        <translation>颜色配置文件中没有 Little CMS 可用的颜色</translation>
    </message>
    <message>
        <source>The colour profile does not stay the same when written anew</source>
        <translation>颜色配置文件重写后无法保持不变</translation>
    </message>
    <message>
        <source>Little CMS cannot write the colour profile anew</source>
        <translation>Little CMS 无法重写颜色配置文件</translation>
    </message>
</context>
<context>
    <name>IccLayout</name>
    <message>
        <source>The colour profile is cut short</source>
        <translation>颜色配置文件被截断</translation>
    </message>
    <message>
        <source>The colour profile lacks its signature</source>
        <translation>颜色配置文件缺少签名</translation>
    </message>
    <message>
        <source>The colour profile&apos;s tag table runs past its end</source>
        <translation>颜色配置文件的标签表超出了配置文件末尾</translation>
    </message>
    <message>
        <source>A tag of the colour profile lies outside it</source>
        <translation>颜色配置文件的某个标签位于配置文件之外</translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message>
        <source>The file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>The JPEG ends inside the image data that begins at byte %1, before its end marker</source>
        <translation>JPEG 在从第 %1 字节开始的图像数据中途、结束标记之前就结束了</translation>
    </message>
    <message>
        <source>The file does not begin as a JPEG does</source>
        <translation>文件开头不符合 JPEG 格式</translation>
    </message>
    <message>
        <source>The JPEG ends at byte %1 without its end marker</source>
        <translation>JPEG 在第 %1 字节处结束，没有结束标记</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the JPEG, where a segment should begin</source>
        <translation>JPEG 第 %1 字节处本应开始一个段，却出现了意外数据</translation>
    </message>
    <message>
        <source>The JPEG ends in a run of fill bytes at byte %1</source>
        <translation>JPEG 在第 %1 字节处以一串填充字节结束</translation>
    </message>
    <message>
        <source>A second start of image at byte %1 of the JPEG</source>
        <translation>JPEG 第 %1 字节处出现第二个图像起始标记</translation>
    </message>
    <message>
        <source>The JPEG ends inside the %1 segment at byte %2</source>
        <translation>JPEG 在第 %2 字节处的 %1 段内部结束</translation>
    </message>
    <message>
        <source>The JPEG&apos;s image data at byte %1 comes before its frame header</source>
        <translation>JPEG 第 %1 字节处的图像数据出现在帧头之前</translation>
    </message>
    <message>
        <source>The JPEG holds no image data</source>
        <translation>JPEG 不含图像数据</translation>
    </message>
    <message>
        <source>The file does not begin as a PNG does</source>
        <translation>文件开头不符合 PNG 格式</translation>
    </message>
    <message>
        <source>The PNG ends at byte %1 without its end chunk (IEND)</source>
        <translation>PNG 在第 %1 字节处结束，没有结束块（IEND）</translation>
    </message>
    <message>
        <source>The PNG ends inside the chunk header at byte %1</source>
        <translation>PNG 在第 %1 字节处的块头内部结束</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the PNG, where a chunk should begin</source>
        <translation>PNG 第 %1 字节处本应开始一个块，却出现了意外数据</translation>
    </message>
    <message>
        <source>The PNG&apos;s %1 chunk at byte %2 is damaged (its CRC does not match)</source>
        <translation>PNG 第 %2 字节处的 %1 块已损坏（CRC 不匹配）</translation>
    </message>
    <message>
        <source>The PNG does not begin with its header chunk</source>
        <translation>PNG 不是以头部块开始的</translation>
    </message>
    <message>
        <source>A second header chunk at byte %1 of the PNG</source>
        <translation>PNG 第 %1 字节处出现第二个头部块</translation>
    </message>
    <message>
        <source>The PNG&apos;s header chunk has the wrong length</source>
        <translation>PNG 头部块的长度不正确</translation>
    </message>
    <message>
        <source>The PNG holds no image data</source>
        <translation>PNG 不含图像数据</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>JPEG 第 %2 字节处的 %1 段给出了不可能的长度：%3 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>PNG 第 %2 字节处的 %1 块给出了不可能的长度：%3 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>PNG 第 %2 字节处的 %1 块声明有 %3 字节，超过文件剩余的字节数（%4）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>JPEG 第 %2 字节处的 %1 段声明有 %3 字节，超过文件剩余的字节数（%4）</numerusform>
        </translation>
    </message>
    <message>
        <source>The GIF holds no image</source>
        <translation>GIF 不含图像</translation>
    </message>
    <message>
        <source>The file does not begin as a GIF does</source>
        <translation>文件开头不符合 GIF 格式</translation>
    </message>
    <message>
        <source>The GIF ends inside its logical screen descriptor</source>
        <translation>GIF 在其逻辑屏幕描述符内部结束</translation>
    </message>
    <message>
        <source>The GIF ends inside its global colour table</source>
        <translation>GIF 在其全局颜色表内部结束</translation>
    </message>
    <message>
        <source>The GIF ends at byte %1 without its trailer</source>
        <translation>GIF 在第 %1 字节处结束，没有结束标记</translation>
    </message>
    <message>
        <source>The GIF holds more than %1 blocks</source>
        <translation>GIF 包含超过 %1 个块</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the GIF, where a block should begin</source>
        <translation>GIF 第 %1 字节处本应开始一个块，却出现了意外数据</translation>
    </message>
    <message>
        <source>The GIF ends inside the block at byte %1</source>
        <translation>GIF 在第 %1 字节处的块内部结束</translation>
    </message>
    <message>
        <source>The file does not begin as a HEIF file does</source>
        <translation>文件开头不符合 HEIF 文件格式</translation>
    </message>
    <message>
        <source>The HEIF file holds %1 meta boxes, not one</source>
        <translation>HEIF 文件包含 %1 个 meta 盒，而不是一个</translation>
    </message>
    <message>
        <source>The HEIF file ends inside the box header at byte %1</source>
        <translation>HEIF 文件在第 %1 字节处的盒头内部结束</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 claims %3 bytes of %4 left</source>
        <translation>HEIF 第 %2 字节处的 %1 盒声明有 %3 字节，而剩余 %4 字节</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 boxes</source>
        <translation>HEIF 文件包含超过 %1 个盒</translation>
    </message>
    <message>
        <source>The HEIF&apos;s boxes are nested more than %1 deep</source>
        <translation>HEIF 的盒嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>The file is no HEIF or AVIF image (brand %1)</source>
        <translation>该文件不是 HEIF 或 AVIF 图像（品牌 %1）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s meta box holds more than one %1 box</source>
        <translation>HEIF 的 meta 盒包含多个 %1 盒</translation>
    </message>
    <message>
        <source>The HEIF&apos;s primary item %1 is not described</source>
        <translation>HEIF 的主项目 %1 没有被描述</translation>
    </message>
    <message>
        <source>The HEIF describes item %1 twice</source>
        <translation>HEIF 对项目 %1 描述了两次</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item locations are %1 bytes wide</source>
        <translation>HEIF 的项目位置字段宽度为 %1 字节</translation>
    </message>
    <message>
        <source>The HEIF locates item %1 twice or undescribed</source>
        <translation>HEIF 对项目 %1 给出了两次位置，或该项目没有描述</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 lies elsewhere (reference %2, method %3)</source>
        <translation>HEIF 的项目 %1 位于别处（引用 %2，方法 %3）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside the file (%2 bytes at %3)</source>
        <translation>HEIF 的项目 %1 有字节位于文件之外（%3 处的 %2 字节）</translation>
    </message>
    <message>
        <source>The HEIF&apos;s item %1 has bytes outside its idat box (%2 bytes at %3)</source>
        <translation>HEIF 的项目 %1 有字节位于其 idat 盒之外（%3 处的 %2 字节）</translation>
    </message>
    <message>
        <source>The HEIF ties item %1 to property %2, not both there</source>
        <translation>HEIF 将项目 %1 关联到属性 %2，但两者并非都存在</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 is too short for what it holds</source>
        <translation>HEIF 第 %2 字节处的 %1 盒太短，容纳不下其内容</translation>
    </message>
    <message>
        <source>The HEIF&apos;s %1 box at byte %2 has an unknown version (%3)</source>
        <translation>HEIF 第 %2 字节处的 %1 盒版本未知（%3）</translation>
    </message>
    <message>
        <source>The HEIF file holds more than %1 item entries</source>
        <translation>HEIF 文件包含超过 %1 个项目条目</translation>
    </message>
    <message>
        <source>The file does not begin as a TIFF does</source>
        <translation>文件开头不符合 TIFF 格式</translation>
    </message>
    <message>
        <source>The file is a BigTIFF, which is not supported</source>
        <translation>该文件是 BigTIFF，不受支持</translation>
    </message>
    <message>
        <source>A directory offset of %1 in the TIFF points into its header</source>
        <translation>TIFF 中的目录偏移量 %1 指向其文件头内部</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 is reached a second time (a loop)</source>
        <translation>TIFF 第 %1 字节处的目录被第二次访问到（循环）</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directories</source>
        <translation>TIFF 包含超过 %1 个目录</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 runs past the end of the file</source>
        <translation>TIFF 第 %1 字节处的目录超出了文件末尾</translation>
    </message>
    <message>
        <source>The TIFF holds more than %1 directory entries</source>
        <translation>TIFF 包含超过 %1 个目录条目</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 claims %3 values of type %4, more than a TIFF can hold</source>
        <translation>TIFF 第 %2 字节处的标签 %1 声明有 %3 个类型 %4 的值，超过 TIFF 所能容纳的数量</translation>
    </message>
    <message>
        <source>The value of the TIFF&apos;s tag %1 at byte %2 lies outside the file (%3 bytes at byte %4)</source>
        <translation>TIFF 第 %2 字节处的标签 %1 的值位于文件之外（第 %4 字节处的 %3 字节）</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold directory offsets</source>
        <translation>TIFF 第 %2 字节处的标签 %1 应包含目录偏移量</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 has tag %2 without tag %3</source>
        <translation>TIFF 第 %1 字节处的目录有标签 %2 却没有标签 %3</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 gives %2 image data offsets and %3 lengths</source>
        <translation>TIFF 第 %1 字节处的目录给出了 %2 个图像数据偏移量和 %3 个长度</translation>
    </message>
    <message>
        <source>The TIFF&apos;s directory at byte %1 names image data outside the file (%2 bytes at byte %3)</source>
        <translation>TIFF 第 %1 字节处的目录指向文件之外的图像数据（第 %3 字节处的 %2 字节）</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 should hold offsets or lengths</source>
        <translation>TIFF 第 %2 字节处的标签 %1 应包含偏移量或长度</translation>
    </message>
    <message>
        <source>The TIFF&apos;s tag %1 at byte %2 names more than %3 strips or tiles</source>
        <translation>TIFF 第 %2 字节处的标签 %1 指定了超过 %3 个条带或图块</translation>
    </message>
    <message>
        <source>The file does not begin as a WebP does</source>
        <translation>文件开头不符合 WebP 格式</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header gives an impossible size of %1</source>
        <translation>WebP 的 RIFF 头给出了不可能的大小：%1</translation>
    </message>
    <message>
        <source>The WebP&apos;s RIFF header claims a size of %1, more than the file has (%2)</source>
        <translation>WebP 的 RIFF 头声明大小为 %1，超过文件的实际大小（%2）</translation>
    </message>
    <message>
        <source>The WebP ends inside the chunk header at byte %1</source>
        <translation>WebP 在第 %1 字节处的块头内部结束</translation>
    </message>
    <message>
        <source>Unexpected data at byte %1 of the WebP, where a chunk should begin</source>
        <translation>WebP 第 %1 字节处本应开始一个块，却出现了意外数据</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 claims a length of %3, more than the file has left (%4)</source>
        <translation>WebP 第 %2 字节处的 %1 块声明长度为 %3，超过文件剩余的字节数（%4）</translation>
    </message>
    <message>
        <source>The WebP&apos;s %1 chunk at byte %2 has an odd length and no pad byte after it</source>
        <translation>WebP 第 %2 字节处的 %1 块长度为奇数，其后没有填充字节</translation>
    </message>
    <message>
        <source>The WebP holds more than %1 chunks</source>
        <translation>WebP 包含超过 %1 个块</translation>
    </message>
    <message>
        <source>The WebP does not begin with its image or its extended header (VP8X)</source>
        <translation>WebP 不是以图像或扩展头（VP8X）开始的</translation>
    </message>
    <message>
        <source>An extended header (VP8X) at byte %1 of the WebP, after its first chunk</source>
        <translation>WebP 第 %1 字节处出现扩展头（VP8X），位于第一个块之后</translation>
    </message>
    <message>
        <source>The WebP&apos;s extended header (VP8X) has the wrong length</source>
        <translation>WebP 的扩展头（VP8X）长度不正确</translation>
    </message>
    <message>
        <source>The WebP holds no image data</source>
        <translation>WebP 不含图像数据</translation>
    </message>
    <message>
        <source>The file is not a JPEG, PNG, WebP, GIF, TIFF or HEIF image</source>
        <translation>该文件不是 JPEG、PNG、WebP、GIF、TIFF 或 HEIF 图像</translation>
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
        <translation>；</translation>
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
        <translation>JPG/PNG 文件</translation>
    </message>
    <message>
        <source>The files to clean, one full path a row. Delete or a double-click removes the selected row from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.</source>
        <translation>要清理的文件，每行一个完整路径。按 Delete 键或双击可将所选行从列表中移除；拖动某行，或按 Ctrl+上 或 Ctrl+下，可移动该行。</translation>
    </message>
    <message>
        <source>Add every file with a chosen extension in a folder and all folders below it.</source>
        <translation>添加某个文件夹及其所有子文件夹中具有所选扩展名的全部文件。</translation>
    </message>
    <message>
        <source>Remove every file from the list.</source>
        <translation>从列表中移除所有文件。</translation>
    </message>
    <message>
        <source>Add the sample images that come with the program.</source>
        <translation>添加程序自带的示例图像。</translation>
    </message>
    <message>
        <source>Write a cleaned copy named removed_ and the file name beside each listed file.</source>
        <translation>在列表中每个文件旁写入一个干净副本，名称为 removed_ 加上文件名。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Shows which file is being cleaned and how far the run has come.</source>
        <translation>显示正在清理的文件以及处理进度。</translation>
    </message>
    <message>
        <source>Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.</source>
        <translation>选择要添加到列表的 JPEG、PNG、WebP、GIF、TIFF、HEIC 或 AVIF 文件。</translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message>
        <source>No files added.</source>
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>完成。

%n 个文件中有 %1 个未能生成干净副本。原因见详细信息。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>有 %n 个文件未处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个未能生成干净副本。原因见详细信息。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>有 %n 个文件包含无法移除的数据，因此未生成副本：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowDetailsDialog</name>
    <message>
        <source>What %1 carried</source>
        <translation>%1 中包含的信息</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Copy: %1</source>
        <translation>副本：%1</translation>
    </message>
    <message>
        <source>Copy: none</source>
        <translation>副本：无</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Check: the copy was read back and still holds data ExifTool cannot remove.</source>
        <translation>检查：已回读副本，其中仍有 ExifTool 无法移除的数据。</translation>
    </message>
    <message>
        <source>No clean copy was written.</source>
        <translation>未写入干净副本。</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, and the copy was read back: it holds only what decides how the picture looks.</source>
        <translation>检查：副本中图像编码数据以外的每个字节都由 Kelvane 根据其检查过的值写入，并已回读副本，其中只保留决定图像外观的信息。</translation>
    </message>
    <message>
        <source>Check: every byte of the copy outside the picture&apos;s coded data was written by Kelvane from values it checked, but the copy could not be read back.</source>
        <translation>检查：副本中图像编码数据以外的每个字节都由 Kelvane 根据其检查过的值写入，但无法回读副本。</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>What it carried…</source>
        <translation>包含的信息…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Show Copy</source>
        <translation>显示副本</translation>
    </message>
</context>
<context>
    <name>RowVerdict</name>
    <message>
        <source>cleaned</source>
        <translation>已清理</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>leftovers</source>
        <translation>有残留</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>No photos to clean</source>
        <translation>没有要清理的照片</translation>
    </message>
    <message>
        <source>Metadata removed</source>
        <translation>元数据已移除</translation>
    </message>
    <message>
        <source>Some photos could not be cleaned</source>
        <translation>部分照片未能清理</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>已清理 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n 个文件未能清理。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n 个含 GPS 位置</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n 个含相机信息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n 个含序列号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n 个含人名或版权信息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n 个含缩略图或预览</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>已清理 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>有 %n 个文件包含无法移除的数据（有残留，无副本）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>已清理 %n 个文件，未检查</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n 个文件处理失败</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>无法打开文件夹：%1</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否打开存放这些示例文件的文件夹（以便在处理前先查看它们）？</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Cannot save the setting &quot;%1&quot; in %2</source>
        <translation>无法将设置“%1”保存到 %2</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Cannot read the skin file %1: %2</source>
        <translation>无法读取皮肤文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>GPS data</source>
        <translation>GPS 数据</translation>
    </message>
    <message>
        <source>Camera details</source>
        <translation>相机详细信息</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>People and copyright</source>
        <translation>人物和版权</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>%1, serial %2</source>
        <translation>%1，序列号 %2</translation>
    </message>
    <message>
        <source>GPS position: %1</source>
        <translation>GPS 位置：%1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>相机：%1</translation>
    </message>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>缩略图和预览：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>描述和注释：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>其他字段 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message>
        <source>colour profile: names removed, colours kept</source>
        <translation>颜色配置文件：已移除名称，保留颜色</translation>
    </message>
    <message>
        <source>colour profile named &apos;%1&apos;: name removed, colours kept</source>
        <translation>名为“%1”的颜色配置文件：已移除名称，保留颜色</translation>
    </message>
    <message>
        <source>a damaged colour profile (removed)</source>
        <translation>损坏的颜色配置文件（已移除）</translation>
    </message>
    <message>
        <source>content credentials (%1)</source>
        <translation>内容凭证（%1）</translation>
    </message>
    <message>
        <source>private or unknown PNG chunks (%1)</source>
        <translation>私有或未知的 PNG 块（%1）</translation>
    </message>
    <message>
        <source>PNG chunks a copy does not keep (%1)</source>
        <translation>副本不保留的 PNG 块（%1）</translation>
    </message>
    <message>
        <source>JPEG comments</source>
        <translation>JPEG 注释</translation>
    </message>
    <message>
        <source>JPEG segments a copy does not keep (%1)</source>
        <translation>副本不保留的 JPEG 段（%1）</translation>
    </message>
    <message>
        <source>a JFIF thumbnail (%1)</source>
        <translation>JFIF 缩略图（%1）</translation>
    </message>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>图像结束之后的字节（%1 字节）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>图像结束之后的另一幅图像（%1 字节）</numerusform>
        </translation>
    </message>
    <message>
        <source>WebP chunks a copy does not keep (%1)</source>
        <translation>副本不保留的 WebP 块（%1）</translation>
    </message>
    <message>
        <source>GIF extensions a copy does not keep (%1)</source>
        <translation>副本不保留的 GIF 扩展（%1）</translation>
    </message>
    <message>
        <source>TIFF tags a copy does not keep (%1)</source>
        <translation>副本不保留的 TIFF 标签（%1）</translation>
    </message>
    <message>
        <source>HEIF items a copy does not keep (%1)</source>
        <translation>副本不保留的 HEIF 项目（%1）</translation>
    </message>
</context>
<context>
    <name>ToolFolder</name>
    <message>
        <source>Cannot create the tool folder %1: %2</source>
        <translation>无法创建工具文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the tool folder %1: %2</source>
        <translation>无法读取工具文件夹 %1：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>others may write or read it (mode %1, expected 700)</source>
        <translation>其他人可以写入或读取它（模式 %1，应为 700）</translation>
    </message>
    <message>
        <source>The tool folder %1 is not safe to use: %2. No tool was started.</source>
        <translation>工具文件夹 %1 不安全：%2。未启动任何工具。</translation>
    </message>
    <message>
        <source>ExifTool is not installed, so no metadata can be removed. Install the package libimage-exiftool-perl (sudo apt install libimage-exiftool-perl) and press &quot;Start Removing&quot; again.</source>
        <translation>未安装 ExifTool，因此无法移除元数据。请安装软件包 libimage-exiftool-perl（sudo apt install libimage-exiftool-perl），然后再次点击“开始移除”。</translation>
    </message>
    <message>
        <source>Cannot write the tool %1: %2</source>
        <translation>无法写入工具 %1：%2</translation>
    </message>
</context>
<context>
    <name>VerdictRow</name>
    <message>
        <source>Removed:</source>
        <translation>已移除：</translation>
    </message>
    <message>
        <source>It carried no metadata to remove.</source>
        <translation>其中没有需要移除的元数据。</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>已清理，未检查</translation>
    </message>
</context>
<context>
    <name>WaitRounds</name>
    <message>
        <source>Please wait.. </source>
        <translation>请稍候.. </translation>
    </message>
</context>
</TS>

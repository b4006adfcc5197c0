<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CaptionProgressBar</name>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>正在处理：%1</translation>
    </message>
</context>
<context>
    <name>CleanCommand</name>
    <message>
        <source>No files added.</source>
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>%1 of %2 files got no clean copy.</source>
        <translation>%2 个文件中有 %1 个未能生成干净副本。</translation>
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
        <source>With --clean, take the files in folders whose names end in .PATTERN, as &quot;Add All JPG/PNG File(s) In Folder&quot; does (* for all files). Without it: .jpg, .jpeg and .png in any case.</source>
        <translation>与 --clean 一起使用时，像“添加文件夹中的 JPG/PNG”一样，选取文件夹中名称以 .模式 结尾的文件（* 表示所有文件）。不指定时：.jpg、.jpeg 和 .png，不区分大小写。</translation>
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
        <source>Removes hidden metadata (camera, GPS position, author, comments) from JPEG and PNG photos, writing a clean copy beside each one.</source>
        <translation>删除 JPEG 和 PNG 照片中的隐藏元数据（相机、GPS 位置、作者、注释），并在每张照片旁写入干净副本。</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CleanCommand</name>
    <message numerus="yes">
        <source>stopped; %1 of %n file(s) were not reached.</source>
        <translation>
            <numerusform>stopped; %1 of %n file was not reached.</numerusform>
            <numerusform>stopped; %1 of %n files were not reached.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy.</source>
        <translation>
            <numerusform>%1 of %n file got no clean copy.</numerusform>
            <numerusform>%1 of %n files got no clean copy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderIntake</name>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>and %n more (see the details)</numerusform>
            <numerusform>and %n more (see the details)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageStructure</name>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 byte</numerusform>
            <numerusform>The JPEG&apos;s %1 segment at byte %2 gives an impossible length of %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte(s)</source>
        <translation>
            <numerusform>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 byte</numerusform>
            <numerusform>The PNG&apos;s %1 chunk at byte %2 gives an impossible length of %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The PNG&apos;s %1 chunk at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>The PNG&apos;s %1 chunk at byte %2 claims %3 byte, more than the file has left (%4)</numerusform>
            <numerusform>The PNG&apos;s %1 chunk at byte %2 claims %3 bytes, more than the file has left (%4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The JPEG&apos;s %1 segment at byte %2 claims %3 byte(s), more than the file has left (%4)</source>
        <translation>
            <numerusform>The JPEG&apos;s %1 segment at byte %2 claims %3 byte, more than the file has left (%4)</numerusform>
            <numerusform>The JPEG&apos;s %1 segment at byte %2 claims %3 bytes, more than the file has left (%4)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemovalRun</name>
    <message numerus="yes">
        <source>Done.

%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>Done.

%1 of %n file got no clean copy. The details say why.</numerusform>
            <numerusform>Done.

%1 of %n files got no clean copy. The details say why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not reached.</source>
        <translation>
            <numerusform>%n file was not reached.</numerusform>
            <numerusform>%n files were not reached.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) got no clean copy. The details say why.</source>
        <translation>
            <numerusform>%1 of %n file got no clean copy. The details say why.</numerusform>
            <numerusform>%1 of %n files got no clean copy. The details say why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed, so they got no copy:</source>
        <translation>
            <numerusform>%n file held data that could not be removed, so it got no copy:</numerusform>
            <numerusform>%n files held data that could not be removed, so they got no copy:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message numerus="yes">
        <source>%n file(s) cleaned.</source>
        <translation>
            <numerusform>%n file cleaned.</numerusform>
            <numerusform>%n files cleaned.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be cleaned.</source>
        <translation>
            <numerusform>%n file could not be cleaned.</numerusform>
            <numerusform>%n files could not be cleaned.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTotals</name>
    <message numerus="yes">
        <source>%n had a GPS position</source>
        <translation>
            <numerusform>%n had a GPS position</numerusform>
            <numerusform>%n had a GPS position</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named the camera</source>
        <translation>
            <numerusform>%n named the camera</numerusform>
            <numerusform>%n named the camera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gave its serial number</source>
        <translation>
            <numerusform>%n gave its serial number</numerusform>
            <numerusform>%n gave their serial numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n named people or a copyright</source>
        <translation>
            <numerusform>%n named people or a copyright</numerusform>
            <numerusform>%n named people or a copyright</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n held thumbnails or previews</source>
        <translation>
            <numerusform>%n held thumbnails or previews</numerusform>
            <numerusform>%n held thumbnails or previews</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned</source>
        <translation>
            <numerusform>%n file cleaned</numerusform>
            <numerusform>%n files cleaned</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) held data that could not be removed (leftovers, no copy)</source>
        <translation>
            <numerusform>%n file held data that could not be removed (leftovers, no copy)</numerusform>
            <numerusform>%n files held data that could not be removed (leftovers, no copy)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cleaned, not checked</source>
        <translation>
            <numerusform>%n file cleaned, not checked</numerusform>
            <numerusform>%n files cleaned, not checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n file failed</numerusform>
            <numerusform>%n files failed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message numerus="yes">
        <source>Thumbnails and previews: %n</source>
        <translation>
            <numerusform>Thumbnails and previews: %n</numerusform>
            <numerusform>Thumbnails and previews: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Descriptions and comments: %n</source>
        <translation>
            <numerusform>Descriptions and comments: %n</numerusform>
            <numerusform>Descriptions and comments: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other field(s)</source>
        <translation>
            <numerusform>%n other field</numerusform>
            <numerusform>%n other fields</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StructureFindings</name>
    <message numerus="yes">
        <source>bytes after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>bytes after the end of the image (%1 byte)</numerusform>
            <numerusform>bytes after the end of the image (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another image after the end of the image (%1 byte(s))</source>
        <translation>
            <numerusform>another image after the end of the image (%1 byte)</numerusform>
            <numerusform>another image after the end of the image (%1 bytes)</numerusform>
        </translation>
    </message>
</context>
</TS>

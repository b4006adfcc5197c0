<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>

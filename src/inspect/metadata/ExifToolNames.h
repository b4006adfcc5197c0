#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

// The names ExifTool gives what the reader finds, from ExifTool's own tables
// (tools/dump-exiftool-names.pl writes ExifToolNames.cpp).

struct NameEntry
{
    const char *key;
    const char *name;
};

struct NumberedName
{
    int id;
    const char *name;
    // 'i' an integer, '1', '2', '4' integers of that many bytes each, 's' text,
    // 'D' an IPTC date, 'T' an IPTC time, 'b' bytes shown by their size
    char kind;
    bool list; // repeats of it form one list
};

struct XmpTagName
{
    const char *key; // "group:localName"; "group:localName/" for a structure's flattened name
    const char *name; // empty when it is the local name with its first letter upper-cased
    char kind; // 'd' date, 'r' rational, 'g' GPS coordinate, 'k' kept as it stands
};

// Namespace URI to the prefix ExifTool names the XMP group after.
[[nodiscard]] const QList<NameEntry> &XmpNamespaceNames();
[[nodiscard]] const QList<XmpTagName> &XmpTagNames();
[[nodiscard]] const QList<NumberedName> &IptcEnvelopeNames();
[[nodiscard]] const QList<NumberedName> &IptcApplicationNames();
[[nodiscard]] const QList<NumberedName> &PhotoshopResourceNames();
// ICC tag signature to its name.
[[nodiscard]] const QList<NameEntry> &IccTagNames();

// A list of names as a table from key to name.
[[nodiscard]] inline QHash<QString, QString> NameLookup(const QList<NameEntry> &entries)
{
    QHash<QString, QString> lookup;
    for (const NameEntry &entry : entries)
        lookup.insert(QString::fromLatin1(entry.key), QString::fromLatin1(entry.name));
    return lookup;
}

// The entry of id in a numbered list, null when the list has none.
[[nodiscard]] inline const NumberedName *FindName(const QList<NumberedName> &names, int id)
{
    const auto found =
        std::find_if(names.begin(), names.end(), [id](const NumberedName &entry) { return entry.id == id; });
    return found == names.end() ? nullptr : &*found;
}

/*
 * Parses an XMP packet with QXmlStreamReader into fields named as ExifTool names them. run scans
 * for x:xmpmeta (for the toolkit) and for each top-level rdf:Description. readDescription,
 * readProperty and readList then recurse through attributes, nested elements, lists and
 * structures, checking depth against DeepestXmpNesting. topLevel and fieldOf build each name from
 * the namespace group and the tag table. store converts values by kind and gathers repeated values
 * under one tag, and finish appends them joined by ", " after the walk. A document type, malformed
 * XML or nesting that is too deep stops the walk and becomes the returned problem, but the fields
 * gathered so far are still appended.
 */
#include "XmpReader.h"

#include "ExifToolNames.h"
#include "FieldList.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

const QString RdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString XmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString MetaNamespace = QStringLiteral("adobe:ns:meta/");

// kind selects the conversion in store: 'd' a date, 'r' a rational, 'g' degrees, 'u' a rational or
// else a possible date. Any other letter leaves the value as it is.
struct TagInfo
{
    QString name;
    char kind = 'u'; // 'u': a property ExifTool does not know
};

// Maps a namespace URI to its group name. It is built once, on first use.
const QHash<QString, QString> &prefixes()
{
    static const QHash<QString, QString> table = NameLookup(XmpNamespaceNames());
    return table;
}

// The group of a namespace ExifTool does not know by its URI: the packet's
// prefix, the long ones shortened as ExifTool shortens them.
QString groupOfPrefix(const QString &prefix)
{
    static const QHash<QString, QString> shorter{
        {QStringLiteral("Iptc4xmpCore"), QStringLiteral("iptcCore")},
        {QStringLiteral("Iptc4xmpExt"), QStringLiteral("iptcExt")},
        {QStringLiteral("photomechanic"), QStringLiteral("photomech")},
        {QStringLiteral("MicrosoftPhoto"), QStringLiteral("microsoft")},
        {QStringLiteral("prismusagerights"), QStringLiteral("pur")},
        {QStringLiteral("GettyImagesGIFT"), QStringLiteral("getty")},
        {QStringLiteral("hdr_metadata"), QStringLiteral("hdr")},
    };
    // An unprefixed (default-namespace) property goes under "ns".
    if (prefix.isEmpty())
        return QStringLiteral("ns");
    return shorter.value(prefix, prefix);
}

// Keyed by "group:local". A key ending in '/' gives the flattened base name that fieldOf uses for
// a structure's fields. It is built once, on first use.
const QHash<QString, TagInfo> &tags()
{
    static const QHash<QString, TagInfo> table = [] {
        QHash<QString, TagInfo> result;
        for (const XmpTagName &entry : XmpTagNames())
            result.insert(QString::fromLatin1(entry.key), {QString::fromLatin1(entry.name), entry.kind});
        return result;
    }();
    return table;
}

QString upperFirst(const QString &text)
{
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

// ExifTool's case for a language code: "en-US", "de".
QString languageCase(const QString &lang)
{
    // "EN-gb" becomes "en-GB" and "FR" becomes "fr". Tags whose second part is not exactly two
    // letters are lower-cased whole.
    static const QRegularExpression pattern(QStringLiteral("^([a-z]{2,3}|[xi])(-[a-z]{2})\\b(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(lang);
    if (match.hasMatch())
        return match.captured(1).toLower() + match.captured(2).toUpper() + match.captured(3).toLower();
    return lang.toLower();
}

// What a property is called where it stands: its group, the name so far
// and how its value is converted.
struct Property
{
    QString group;
    QString name;
    // Taken from the tag table for top-level properties. Structure fields are always 'u'.
    char kind = 'u';
    // Empty for structure fields, so only a first-level structure looks up a flattened name.
    QString key; // "prefix:local" of a top-level property, for its flattened name
};

// One walk per packet. m_index maps "group:tag" to a position in m_found and m_values, which
// always grow together, so one index serves both.
class XmpWalk
{
public:
    XmpWalk(QByteArrayView xmp, QList<MetadataField> &fields)
        : m_reader(xmp.toByteArray())
        , m_fields(fields)
    {
    }

    QString run();

private:
    void readDescription(const Property *parent, int depth);
    void readProperty(const Property &property, int depth);
    void readList(const Property &property, int depth);
    void readFieldsOf(const Property &parent, const QXmlStreamAttributes &attributes);
    Property topLevel(const QString &uri, const QString &prefix, const QString &local) const;
    Property fieldOf(const Property &parent, const QString &uri, const QString &prefix, const QString &local) const;
    void store(const Property &property, QString value, const QString &lang);
    bool tooDeep(int depth);
    void finish();

    QXmlStreamReader m_reader;
    FieldList m_fields;
    QString m_problem;
    QList<MetadataField> m_found; // one field a tag, its list items gathered
    QHash<QString, qsizetype> m_index;
    QList<QStringList> m_values;
};

QString XmpWalk::run()
{
    while (!m_reader.atEnd() && m_problem.isEmpty()) {
        m_reader.readNext();
        // A packet with a document type is refused before anything else is stored.
        if (m_reader.tokenType() == QXmlStreamReader::DTD) {
            m_problem = QStringLiteral("The XMP declares a document type");
            break;
        }
        if (!m_reader.isStartElement())
            continue;
        if (m_reader.namespaceUri() == MetaNamespace && m_reader.name() == QLatin1String("xmpmeta")) {
            const QString toolkit = m_reader.attributes().value(MetaNamespace, QStringLiteral("xmptk")).toString();
            if (!toolkit.isEmpty())
                store({QStringLiteral("XMP-x"), QStringLiteral("XMPToolkit"), 'k', {}}, toolkit, {});
        } else if (m_reader.namespaceUri() == RdfNamespace && m_reader.name() == QLatin1String("Description")) {
            // The top-level description starts at depth 1; each nested element adds one.
            readDescription(nullptr, 1);
        }
    }
    // A reader error is reported only if no earlier problem already ended the walk.
    if (m_problem.isEmpty() && m_reader.hasError())
        m_problem = QStringLiteral("The XMP is not well-formed: %1").arg(m_reader.errorString());
    finish();
    return m_problem;
}

bool XmpWalk::tooDeep(int depth)
{
    if (depth <= DeepestXmpNesting)
        return false;
    // Only the first problem is kept.
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("The XMP nests deeper than %1 levels").arg(DeepestXmpNesting);
    return true;
}

// An rdf:Description: the file's properties when parent is null, a
// structure's fields otherwise. Reads to its end element.
void XmpWalk::readDescription(const Property *parent, int depth)
{
    if (tooDeep(depth))
        return;
    const QXmlStreamAttributes attributes = m_reader.attributes();
    if (parent) {
        readFieldsOf(*parent, attributes);
    } else {
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QString uri = attribute.namespaceUri().toString();
            // Every description repeats the subject; old packets leave out its prefix.
            if ((uri == RdfNamespace || uri.isEmpty()) && attribute.name() == QLatin1String("about")) {
                // Every description repeats rdf:about, so only the first non-empty value is
                // stored.
                if (!attribute.value().isEmpty() && !m_index.contains(QStringLiteral("XMP-rdf:About")))
                    store({QStringLiteral("XMP-rdf"), QStringLiteral("About"), 'k', {}}, attribute.value().toString(),
                          {});
                continue;
            }
            // Other rdf and xml attributes, and attributes without a namespace, are not
            // properties.
            if (uri == RdfNamespace || uri == XmlNamespace || uri.isEmpty())
                continue;
            store(topLevel(uri, attribute.prefix().toString(), attribute.name().toString()),
                  attribute.value().toString(), {});
        }
    }
    // readNextStartElement returns false on this description's end element, so the loop reads
    // exactly its children.
    while (m_problem.isEmpty() && m_reader.readNextStartElement()) {
        const QString uri = m_reader.namespaceUri().toString();
        const QString prefix = m_reader.prefix().toString();
        const QString local = m_reader.name().toString();
        readProperty(parent ? fieldOf(*parent, uri, prefix, local) : topLevel(uri, prefix, local), depth + 1);
    }
}

// A structure's fields given as attributes.
void XmpWalk::readFieldsOf(const Property &parent, const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString uri = attribute.namespaceUri().toString();
        if (uri == RdfNamespace || uri == XmlNamespace || uri.isEmpty())
            continue;
        store(fieldOf(parent, uri, attribute.prefix().toString(), attribute.name().toString()),
              attribute.value().toString(), {});
    }
}

// A property element, read to its end: a value, a list, or a structure.
void XmpWalk::readProperty(const Property &property, int depth)
{
    if (tooDeep(depth))
        return;
    const QXmlStreamAttributes attributes = m_reader.attributes();
    const QString lang = attributes.value(XmlNamespace, QStringLiteral("lang")).toString();
    // With rdf:parseType="Resource", rdf-namespace children are also read as structure fields;
    // without it they are skipped.
    const bool resource = attributes.value(RdfNamespace, QStringLiteral("parseType")) == QLatin1String("Resource");
    const QString reference = attributes.value(RdfNamespace, QStringLiteral("resource")).toString();
    // Attributes in other namespaces on a property element are fields of it as a structure.
    readFieldsOf(property, attributes);
    QString text;
    bool hadElements = false;
    // Nested reads consume their own end elements, so the first EndElement seen here is this
    // element's own.
    while (m_problem.isEmpty() && !m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::Characters) {
            text += m_reader.text();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        hadElements = true;
        const QString uri = m_reader.namespaceUri().toString();
        const QString local = m_reader.name().toString();
        if (uri == RdfNamespace
            && (local == QLatin1String("Bag") || local == QLatin1String("Seq") || local == QLatin1String("Alt")))
            readList(property, depth + 1);
        else if (uri == RdfNamespace && local == QLatin1String("Description"))
            readDescription(&property, depth + 1);
        else if (resource || uri != RdfNamespace)
            readProperty(fieldOf(property, uri, m_reader.prefix().toString(), local), depth + 1);
        else
            m_reader.skipCurrentElement();
    }
    const bool hasFields = std::any_of(attributes.begin(), attributes.end(), [](const QXmlStreamAttribute &a) {
        const QStringView uri = a.namespaceUri();
        return !uri.isEmpty() && uri != RdfNamespace && uri != XmlNamespace;
    });
    // A property with child elements or field attributes stores nothing itself; its parts were
    // stored as they were read.
    if (hadElements || hasFields)
        return;
    // A value, a reference, or an empty structure (ExifTool shows it empty).
    store(property, reference.isEmpty() ? text : reference, lang);
}

// rdf:Bag, rdf:Seq or rdf:Alt, read to its end: each rdf:li a value or a structure.
void XmpWalk::readList(const Property &property, int depth)
{
    // Every rdf:li reuses the list's Property, so all items gather under one tag and are later
    // joined with ", ".
    while (m_problem.isEmpty() && m_reader.readNextStartElement()) {
        if (m_reader.namespaceUri() == RdfNamespace && m_reader.name() == QLatin1String("li"))
            readProperty(property, depth + 1);
        else
            m_reader.skipCurrentElement();
    }
}

Property XmpWalk::topLevel(const QString &uri, const QString &prefix, const QString &local) const
{
    // A URI the table does not know falls back to the group made from the packet's own prefix.
    const QString group = prefixes().value(uri, groupOfPrefix(prefix));
    const auto known = tags().constFind(group + u':' + local);
    // An unknown tag keeps its local name with the first letter upper-cased, and kind 'u'.
    if (known == tags().constEnd())
        return {QStringLiteral("XMP-") + group, upperFirst(local), 'u', group + u':' + local};
    // A known tag with an empty name keeps the local name but takes the table's conversion kind.
    const QString name = known->name.isEmpty() ? upperFirst(local) : known->name;
    return {QStringLiteral("XMP-") + group, name, known->kind, group + u':' + local};
}

// A field of a structure takes the structure's (flattened) name before its own.
Property XmpWalk::fieldOf(const Property &parent, const QString &uri, const QString &prefix, const QString &local) const
{
    Q_UNUSED(uri);
    Q_UNUSED(prefix);
    // A parent "Foo" with a field "bar" gives "FooBar", unless the table has a "prefix:local/"
    // entry for the parent, whose name then replaces "Foo".
    QString base = parent.name;
    if (!parent.key.isEmpty()) {
        const auto flat = tags().constFind(parent.key + u'/');
        if (flat != tags().constEnd())
            base = flat->name;
    }
    return {parent.group, base + upperFirst(local), 'u', {}};
}

void XmpWalk::store(const Property &property, QString value, const QString &lang)
{
    // A value stands as the packet has it; a bug of some writers is undone as ExifTool undoes it.
    if (property.group == QLatin1String("XMP-exif") && property.name == QLatin1String("ColorSpace")
        && value == QLatin1String("4294967295"))
        value = QStringLiteral("65535");
    // Converted in place. For 'r', a value that is not a fraction stays as written.
    switch (property.kind) {
    case 'd':
        value = ConvertXmpDate(value, false);
        break;
    case 'r':
        (void)ConvertXmpRational(value);
        break;
    case 'g':
        value = XmpDegrees(value);
        break;
    case 'u':
        // With unsure set, a value is taken as a date only if the full date-time pattern matches.
        if (!ConvertXmpRational(value))
            value = ConvertXmpDate(value, true);
        break;
    default:
        break;
    }
    QString tag = property.name;
    // x-default gets no suffix, so it shares the plain tag with untagged values.
    if (!lang.isEmpty() && lang.compare(QLatin1String("x-default"), Qt::CaseInsensitive) != 0)
        tag += u'-' + languageCase(lang);
    const QString key = property.group + u':' + tag;
    auto at = m_index.constFind(key);
    if (at == m_index.constEnd()) {
        // Once LargestCount distinct tags exist, new ones are dropped; values within one tag are
        // capped the same way.
        if (m_found.size() >= FieldList::LargestCount)
            return;
        at = m_index.insert(key, m_found.size());
        m_found.append({property.group, tag, {}});
        m_values.append(QStringList());
    }
    if (m_values[*at].size() < FieldList::LargestCount)
        m_values[*at].append(value);
}

void XmpWalk::finish()
{
    // Fields are appended in the order their tags were first seen.
    for (qsizetype i = 0; i < m_found.size(); ++i)
        m_fields.add(m_found.at(i).group, m_found.at(i).tag, m_values.at(i).join(QStringLiteral(", ")));
}

} // namespace

QString ConvertXmpDate(const QString &value, bool unsure)
{
    // "YYYY-MM-DDThh:mm:ss+zz:zz" becomes "YYYY:MM:DD hh:mm:ss+zz:zz". The seconds are optional,
    // and whitespace before the zone is dropped.
    static const QRegularExpression full(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}:\\d{2})(:\\d{2})?\\s*(\\S*)$"));
    static const QRegularExpression partial(QStringLiteral("^(\\d{4})(-\\d{2}){0,2}"));
    const QRegularExpressionMatch match = full.match(value);
    if (match.hasMatch())
        return QStringLiteral("%1:%2:%3 %4%5%6")
            .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5),
                 match.captured(6));
    // Unless unsure, a value starting with a year has every dash replaced with a colon, even past
    // the matched prefix.
    if (!unsure && partial.match(value).hasMatch())
        return QString(value).replace(u'-', u':');
    return value;
}

bool ConvertXmpRational(QString &value)
{
    // Only integer/integer matches. "3/2" becomes the PerlNumber of 1.5, and a zero denominator
    // gives "inf", or "undef" for 0/0. The return value is true whenever the pattern matched.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d+)/(-?\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(value);
    if (!match.hasMatch())
        return false;
    const double numerator = match.captured(1).toDouble();
    const double denominator = match.captured(2).toDouble();
    if (denominator != 0)
        value = FieldList::PerlNumber(numerator / denominator);
    else
        value = numerator != 0 ? QStringLiteral("inf") : QStringLiteral("undef");
    return true;
}

// "51,30.4332N" as signed decimal degrees, as ExifTool's ToDegrees.
QString XmpDegrees(const QString &value)
{
    static const QRegularExpression invalid(QStringLiteral("\\b(inf|undef)\\b"));
    static const QRegularExpression number(QStringLiteral("([+-]?)(?=\\d|\\.\\d)\\d*(?:\\.\\d*)?(?:[Ee][+-]\\d+)?"));
    static const QRegularExpression southOrWest(QStringLiteral("[^A-Z](S(outh)?|W(est)?)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // A value containing inf or undef as a word gives an empty string.
    if (invalid.match(value).hasMatch())
        return {};
    QList<double> parts;
    QRegularExpressionMatchIterator it = number.globalMatch(value);
    // Up to three numbers, taken as degrees, minutes and seconds, with missing ones counted as
    // zero. "51,30.4332N" gives 51 + 30.4332/60 = 51.50722.
    while (it.hasNext() && parts.size() < 3)
        parts.append(it.next().captured(0).toDouble());
    if (parts.isEmpty())
        return {};
    while (parts.size() < 3)
        parts.append(0);
    double degrees = parts[0] + (parts[1] + parts[2] / 60) / 60;
    // A trailing S, South, W or West after a non-letter makes the value negative, so "51,30.4332S"
    // gives -51.50722. A letter with nothing before it does not match.
    if (southOrWest.match(value).hasMatch())
        degrees = -degrees;
    return FieldList::PerlNumber(degrees);
}

QString ReadXmpFields(QByteArrayView xmp, QList<MetadataField> &fields)
{
    // An oversized packet is refused before parsing. The message gives the limit in whole
    // megabytes.
    if (xmp.size() > LargestXmpSize)
        return QStringLiteral("The XMP is larger than %1 MB").arg(LargestXmpSize / (1024 * 1024));
    return XmpWalk(xmp, fields).run();
}

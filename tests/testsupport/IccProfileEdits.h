#pragma once

// What the colour profile anonymiser's tests share: profiles taken apart into
// their header and tags, changed and written again; the sRGB colours to change
// them from; and the check that a profile written anew is kept as it is.

#include "image/IccAnonymiser.h"
#include "image/IccLayout.h"
#include "testsupport/IccWriting.h"
#include "testsupport/LcmsFixtures.h"

#include <QByteArray>
#include <QList>
#include <QTest>

#include <functional>

namespace IccProfileEdits {

inline const CieXy D65{0.3127, 0.3290};
inline const ToneCurveShape SrgbCurve{2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};

inline QByteArray srgbColours()
{
    return LcmsFixtures::createRgbProfile(D65, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, SrgbCurve,
                                          QStringLiteral("sRGB IEC61966-2.1"));
}

inline QByteArray typed(const char (&type)[5], const QByteArray &body)
{
    return QByteArray(type, 4) + QByteArray(4, '\0') + body;
}

struct Pieces
{
    QByteArray header;
    QList<IccOutputTag> tags;
};

inline Pieces piecesOf(const QByteArray &profile)
{
    const IccLayout layout = ReadIccLayout(profile).layout;
    Pieces pieces{layout.header().toByteArray(), {}};
    for (const IccTag &tag : layout.tags)
        pieces.tags.append({tag.signature, layout.dataOf(tag).toByteArray()});
    return pieces;
}

using Edit = std::function<void(Pieces &)>;

inline QByteArray edited(const QByteArray &profile, const Edit &edit)
{
    Pieces pieces = piecesOf(profile);
    edit(pieces);
    return WriteIccProfile(pieces.header, pieces.tags);
}

inline Edit settingTag(const char (&signature)[5], const QByteArray &data)
{
    const quint32 wanted = IccSignature(signature);
    return [wanted, data](Pieces &pieces) {
        for (IccOutputTag &tag : pieces.tags) {
            if (tag.signature == wanted) {
                tag.data = data;
                return;
            }
        }
        pieces.tags.append({wanted, data});
    };
}

// Written anew: what this program writes, which it keeps as it is. The
// answer kept for it when it was written is the one the work gives.
inline void verifyFixedPoint(const IccAnonymised &result)
{
    const IccAnonymised again = AnonymiseIccProfile(result.profile);
    QCOMPARE(again.outcome, IccAnonymised::Outcome::Unchanged);
    QVERIFY(!again.changed);
    QCOMPARE(again.profile, result.profile);
    const IccAnonymised afresh = AnonymiseIccProfileAfresh(result.profile);
    QCOMPARE(afresh.outcome, again.outcome);
    QCOMPARE(afresh.changed, again.changed);
    QCOMPARE(afresh.profile, again.profile);
    QCOMPARE(afresh.formerName, again.formerName);
    QCOMPARE(afresh.standardName, again.standardName);
    QCOMPARE(afresh.reason, again.reason);
}

} // namespace IccProfileEdits

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct CieXy
{
    double x = 0;
    double y = 0;
};

// A tone curve as a standard defines it: IEC 61966-2-1 style (a power with a
// linear foot, ICC parametric type 4) or a plain gamma when linearSlope is 0.
struct ToneCurveShape
{
    double gamma = 1;
    double a = 1; // y = (a x + b)^gamma for x >= d, else c x
    double b = 0;
    double c = 0;
    double d = 0;
};

// The header fields a rebuilt profile takes from its source, each already
// checked to be one of the values they may hold.
struct IccColourHeader
{
    quint32 deviceClass = 0;
    quint32 colourSpace = 0;
    quint32 connectionSpace = 0;
    quint32 version = 0;
    quint32 renderingIntent = 0;
};

// An ICC profile opened with Little CMS: the only place that includes
// lcms2.h. Every failure comes back as an empty value, with what Little CMS
// said logged under kelvane.copy.
class LcmsProfile
{
public:
    // Nothing when Little CMS cannot read the bytes as a profile.
    [[nodiscard]] static std::optional<LcmsProfile> open(QByteArrayView bytes);

    LcmsProfile(LcmsProfile &&other) noexcept;
    LcmsProfile &operator=(LcmsProfile &&other) noexcept;
    ~LcmsProfile();

    // The profile's description in English (or whatever language it has).
    [[nodiscard]] QString description() const;

    // How many channels its colour space has; 0 when Little CMS knows none.
    [[nodiscard]] int channelCount() const;
    // Whether Little CMS can take this profile's colours to the connection
    // space with some rendering intent: a profile that cannot decides nothing.
    [[nodiscard]] bool convertsColours() const;

    // A new profile holding nothing but `header` and those of `colourTags`
    // this one has, each read by Little CMS and encoded anew from the values
    // it read; `name` as description and copyright. Tags sharing their data
    // here share it there. Little CMS still stamps its own header fields
    // (date, creator, platform): the caller clears them. Empty when a tag
    // cannot be read or written.
    [[nodiscard]] QByteArray rebuilt(const IccColourHeader &header, const QList<quint32> &colourTags,
                                     const QString &name) const;

    // The bytes of a text tag (desc, cprt) holding `text`, encoded as Little
    // CMS writes that tag into a profile of that version: textDescriptionType
    // or textType before 4.0, multiLocalizedUnicodeType after.
    [[nodiscard]] static QByteArray textTagData(quint32 signature, quint32 profileVersion, const QString &text);

    // A matrix/TRC RGB display profile of these primaries, white and tone
    // curve, with this description (for tests).
    [[nodiscard]] static QByteArray createRgbProfile(CieXy white, CieXy red, CieXy green, CieXy blue,
                                                     const ToneCurveShape &curve, const QString &description);
    // Little CMS's own sRGB profile.
    [[nodiscard]] static QByteArray createSrgbProfile();
    // A grey display profile of this tone curve and a D50 white.
    [[nodiscard]] static QByteArray createGreyProfile(const ToneCurveShape &curve, const QString &description);
    // A CMYK printer profile of lookup tables (a naive ink model, Lab
    // connection space), of ICC version 2 (lut16) or 4 (lutAtoB).
    [[nodiscard]] static QByteArray createCmykProfile(quint32 version, const QString &description);

    // Samples of the profile's channels (16 bits each, one pixel after
    // another) taken to sRGB (three per pixel); empty when Little CMS cannot.
    [[nodiscard]] static QList<quint16> samplesInSrgb(QByteArrayView profile, const QList<quint16> &samples,
                                                      quint32 intent);

private:
    struct Handle;
    explicit LcmsProfile(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> m_handle;
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct CieXyz
{
    double X = 0;
    double Y = 0;
    double Z = 0;
};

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
    // An XYZ tag (colourant, white point); nothing when absent or of another type.
    [[nodiscard]] std::optional<CieXyz> xyzTag(quint32 signature) const;
    // A tone-curve tag sampled at `points` inputs evenly spaced over [0, 1].
    [[nodiscard]] std::optional<QList<double>> sampledCurve(quint32 signature, int points) const;

    // The bytes of a text tag (desc, cprt) holding `text`, encoded as Little
    // CMS writes that tag into a profile of that version: textDescriptionType
    // or textType before 4.0, multiLocalizedUnicodeType after.
    [[nodiscard]] static QByteArray textTagData(quint32 signature, quint32 profileVersion, const QString &text);

    // A matrix/TRC RGB display profile of these primaries, white and tone
    // curve, with this description (for the reference standards and tests).
    [[nodiscard]] static QByteArray createRgbProfile(CieXy white, CieXy red, CieXy green, CieXy blue,
                                                     const ToneCurveShape &curve, const QString &description);
    // Little CMS's own sRGB profile.
    [[nodiscard]] static QByteArray createSrgbProfile();

private:
    struct Handle;
    explicit LcmsProfile(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> m_handle;
};

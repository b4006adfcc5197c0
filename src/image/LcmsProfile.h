#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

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

// An ICC profile opened with Little CMS; no other code of the program
// includes lcms2.h. Every failure comes back as an empty value, with what
// Little CMS said logged under kelvane.copy.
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

private:
    struct Handle;
    explicit LcmsProfile(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> m_handle;
};

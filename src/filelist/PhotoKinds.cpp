/*
 * Holds the fixed list of photo kinds the file dialog offers, built once on first use, and
 * flattens their endings into one list.
 */
#include "PhotoKinds.h"

const QList<PhotoKind> &PhotoKinds()
{
    static const QList<PhotoKind> kinds{
        {QStringLiteral("JPG"), {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {QStringLiteral("PNG"), {QStringLiteral("png")}},
        {QStringLiteral("WebP"), {QStringLiteral("webp")}},
        {QStringLiteral("GIF"), {QStringLiteral("gif")}},
        {QStringLiteral("TIFF"), {QStringLiteral("tif"), QStringLiteral("tiff")}},
        {QStringLiteral("HEIC/AVIF"), {QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("avif")}},
    };
    return kinds;
}

QStringList PhotoExtensions()
{
    QStringList extensions;
    // Gives ten endings, "jpg" first and "avif" last, with no duplicates.
    for (const PhotoKind &kind : PhotoKinds())
        extensions += kind.extensions;
    return extensions;
}

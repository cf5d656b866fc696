/*
 * Guesses how the bytes of a list are encoded, names that encoding in French and converts the
 * bytes to UTF-8. Detection goes from the strongest evidence to the weakest: a byte-order mark,
 * the pattern of zero bytes, UTF-8 sequences, then Windows-1252 for what remains. Its result is
 * meant to be handed to the conversion, which picks the matching Qt decoder; nothing is kept
 * between calls.
 */
#include "encoding.h"

#include "utf8.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

constexpr std::string_view sUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view sUtf16LEBom = "\xFF\xFE";
constexpr std::string_view sUtf16BEBom = "\xFE\xFF";

bool StartsWith(std::string_view s, std::string_view sStart) {
    return s.substr(0, sStart.size()) == sStart;
}

// UTF-16 without a mark: French text is mostly ASCII, whose high byte is zero,
// so one byte of two is zero, always on the same side.
TTextEncoding Utf16ByZeros(std::string_view sData) {
    // Looks at no more than 64 KiB, rounded down to whole pairs. Under two pairs there is too
    // little to judge, and Utf8 here means "not UTF-16".
    const std::size_t iSample = std::min<std::size_t>(sData.size(), 65536) & ~std::size_t(1);
    if (iSample < 4)
        return TTextEncoding::Utf8;
    std::size_t aZeros[2] = {0, 0};
    for (std::size_t i = 0; i < iSample; ++i)
        if (sData[i] == '\0')
            ++aZeros[i % 2];
    const std::size_t iPairs = iSample / 2;
    // In little-endian order "e" is 65 00, so the zeros fall on odd offsets. Of 1000 pairs, more
    // than 300 must have a zero there and fewer than 50 on the other side; big-endian is the
    // mirror case.
    if (aZeros[1] * 10 > iPairs * 3 && aZeros[0] * 20 < iPairs)
        return TTextEncoding::Utf16LE;
    if (aZeros[0] * 10 > iPairs * 3 && aZeros[1] * 20 < iPairs)
        return TTextEncoding::Utf16BE;
    return TTextEncoding::Utf8;
}

bool HoldsUtf8Sequence(std::string_view sData) {
    for (std::size_t i = 0; i < sData.size();) {
        const std::size_t iLen = UTF8CharBytes(sData, i);
        if (iLen > 1 && UTF8Valid(sData.substr(i, iLen)))
            return true;
        // The step must be at least 1, or the loop would not end.
        i += iLen;
    }
    return false;
}

QStringDecoder DecoderFor(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE);
    case TTextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE);
    case TTextEncoding::Windows1252: {
        QStringDecoder decoder("windows-1252");
        // Without ICU, Qt knows Latin-1 alone, which differs only in the
        // apostrophes, dashes and quotes of 80 to 9F.
        return decoder.isValid() ? std::move(decoder) : QStringDecoder(QStringConverter::Latin1);
    }
    case TTextEncoding::Utf8:
    case TTextEncoding::Utf8Bom:
        break;
    }
    return QStringDecoder(QStringConverter::Utf8);
}

} // namespace

TTextEncoding DetectEncoding(std::string_view sData) {
    if (StartsWith(sData, sUtf8Bom))
        return TTextEncoding::Utf8Bom;
    if (StartsWith(sData, sUtf16LEBom))
        return TTextEncoding::Utf16LE;
    if (StartsWith(sData, sUtf16BEBom))
        return TTextEncoding::Utf16BE;
    // Tried before UTF-8 because a zero byte is legal there: ASCII text written as UTF-16 could
    // otherwise pass for UTF-8.
    if (const TTextEncoding utf16 = Utf16ByZeros(sData); utf16 != TTextEncoding::Utf8)
        return utf16;
    // "été" as E9 74 E9 is neither valid UTF-8 nor holds a sequence of it, so it falls through to
    // Windows-1252.
    if (UTF8Valid(sData) || HoldsUtf8Sequence(sData))
        return TTextEncoding::Utf8;
    return TTextEncoding::Windows1252;
}

QString EncodingName(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TTextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 avec une marque d'ordre des octets (BOM)");
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 (« Unicode »)");
    case TTextEncoding::Windows1252:
        return QStringLiteral("Windows-1252 (Latin-1)");
    }
    return QString();
}

bool ConvertToUtf8(std::string_view sData, TTextEncoding encoding, std::string& sOut) {
    // Emptied before sData is read, so sData must not point into sOut.
    sOut.clear();
    if (encoding == TTextEncoding::Utf8Bom && StartsWith(sData, sUtf8Bom))
        sData.remove_prefix(sUtf8Bom.size());
    QStringDecoder decoder = DecoderFor(encoding);
    const QString sText = decoder.decode(QByteArrayView(sData.data(), qsizetype(sData.size())));
    if (decoder.hasError())
        return false;
    sOut = sText.toStdString();
    return true;
}

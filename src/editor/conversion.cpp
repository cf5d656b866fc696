#include "conversion.h"

#include "encoding.h"
#include "utf8.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

bool StartsWith(std::string_view s, std::string_view sStart) {
    return s.substr(0, sStart.size()) == sStart;
}

// Qt's UTF-16 decoder lets a half pair or a last odd byte through; the
// text is then not the file's.
bool WellFormedUtf16(std::string_view sData, const QString& sText) {
    if (sData.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < sText.size(); ++i) {
        if (sText[i].isHighSurrogate() && i + 1 < sText.size() && sText[i + 1].isLowSurrogate())
            ++i;
        else if (sText[i].isSurrogate())
            return false;
    }
    return true;
}

bool HoldsUtf8Sequence(std::string_view sData) {
    for (std::size_t i = 0; i < sData.size();) {
        const std::size_t iLen = UTF8CharBytes(sData, i);
        if (iLen > 1 && UTF8Valid(sData.substr(i, iLen)))
            return true;
        i += iLen;
    }
    return false;
}

// The whole file is decoded at once: an unfinished sequence at its end is an
// error, not something to wait for.
constexpr auto iWhole = QStringConverter::Flag::Stateless;

QStringDecoder DecoderFor(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, iWhole);
    case TTextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, iWhole);
    case TTextEncoding::Windows1252: {
        QStringDecoder decoder("windows-1252", iWhole);
        // Without ICU, Qt knows Latin-1 alone, which differs only in the
        // apostrophes, dashes and quotes of 80 to 9F.
        return decoder.isValid() ? std::move(decoder)
                                 : QStringDecoder(QStringConverter::Latin1, iWhole);
    }
    case TTextEncoding::Utf8:
    case TTextEncoding::Utf8Bom:
        break;
    }
    return QStringDecoder(QStringConverter::Utf8, iWhole);
}

} // namespace

TTextEncoding DetectEncoding(std::string_view sData) {
    // The marks and UTF-16 as the checks tell them.
    switch (DetectListEncoding(sData)) {
    case TListEncoding::Utf8Bom:
        return TTextEncoding::Utf8Bom;
    case TListEncoding::Utf16LE:
        return TTextEncoding::Utf16LE;
    case TListEncoding::Utf16BE:
        return TTextEncoding::Utf16BE;
    case TListEncoding::Utf8:
        break;
    }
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
        return QStringLiteral("UTF-16 («\u00A0Unicode\u00A0»)");
    case TTextEncoding::Windows1252:
        return QStringLiteral("Windows-1252 (Latin-1)");
    }
    return QString();
}

bool ConvertToUtf8(std::string_view sData, TTextEncoding encoding, std::string& sOut) {
    sOut.clear();
    if (encoding == TTextEncoding::Utf8Bom && StartsWith(sData, sUtf8Bom))
        sData.remove_prefix(sUtf8Bom.size());
    QStringDecoder decoder = DecoderFor(encoding);
    const QString sText = decoder.decode(QByteArrayView(sData.data(), qsizetype(sData.size())));
    const bool bUtf16 = encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE;
    if (decoder.hasError() || (bUtf16 && !WellFormedUtf16(sData, sText)))
        return false;
    sOut = sText.toStdString();
    return true;
}

#include "ui/Big5.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace reversi {

namespace {

constexpr const char* CodePage = "CP950";

}  // namespace

QString FromBig5(std::string_view bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToBig5(const QString& text)
{
    // Character by character: the codec writes its own substitute bytes for a character it lacks,
    // where "?" is wanted.
    std::string bytes;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QStringEncoder encoder(CodePage);
        const QByteArray encoded = encoder.encode(QStringView(text).sliced(at, length));
        if (encoder.hasError())
            bytes += '?';
        else
            bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        at += length;
    }
    return bytes;
}

bool Big5Available()
{
    return QStringDecoder(CodePage).isValid() && QStringEncoder(CodePage).isValid();
}

}  // namespace reversi

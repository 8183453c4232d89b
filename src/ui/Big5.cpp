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
    QStringEncoder encoder(CodePage);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool Big5Available()
{
    return QStringDecoder(CodePage).isValid() && QStringEncoder(CodePage).isValid();
}

}  // namespace reversi

#include "document/Utf8Script.h"

#include "document/BreakSplitter.h"
#include "document/TextCodec.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

QByteArray Utf8Script(const ScriptText& script) {
    TextEncoding encoding = TextEncoding::Utf8;
    return EncodePieces(
        [&script](const auto& piece) {
            for (auto run = script.begin(); run != script.end(); ++run) {
                if (run != script.begin())
                    piece(u"\n");
                piece(*run);
            }
        },
        encoding);
}

ScriptText ScriptFromUtf8(QByteArrayView bytes) {
    BreakSplitter splitter;
    if (!DecodeUtf8Slices(bytes, [&splitter](QStringView slice) { splitter.Feed(slice); }))
        throw Failure(QString::fromLatin1(Messages::CannotEncode));
    return ScriptText(splitter.Finish());
}

#include "SetupSignature.h"

#include <openssl/evp.h>

#include <QFile>
#include <memory>

QByteArray BVPublisherKey() {
#ifdef BV_UPGRADE_PUBLIC_KEY
    return QByteArray::fromHex(BV_UPGRADE_PUBLIC_KEY);
#else
    return {};
#endif
}

TBVSignatureCheck BVCheckSetupSignature(const QString& FileName,
                                        const std::optional<QByteArray>& Signature,
                                        const QByteArray& PublicKey, qint64 MaxSize) {
    constexpr qsizetype KeySize = 32;
    constexpr qsizetype SignatureSize = 64;
    auto Fail = [](const QString& Problem) { return TBVSignatureCheck{false, Problem}; };

    if (PublicKey.size() != KeySize) {
        return Fail(QStringLiteral("this upgrade program was built without the publisher's key"));
    }
    if (!Signature) {
        return Fail(QStringLiteral("the web site publishes no signature for it"));
    }
    if (Signature->size() != SignatureSize) {
        return Fail(QStringLiteral("its signature is malformed"));
    }

    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("it cannot be read (%1)").arg(File.errorString()));
    }
    const qint64 Size = File.size();
    if (Size > MaxSize) {
        return Fail(QStringLiteral("it is larger than any setup program we publish"));
    }
    // Ed25519 signs the whole message at once; mapping the file avoids a copy.
    const uchar* Data = nullptr;
    if (Size > 0) {
        Data = File.map(0, Size);
        if (Data == nullptr) {
            return Fail(QStringLiteral("it cannot be read (%1)").arg(File.errorString()));
        }
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(PublicKey.constData()),
                                    KeySize),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    static const unsigned char Empty = 0;
    const bool Valid =
        Key && Ctx && EVP_DigestVerifyInit(Ctx.get(), nullptr, nullptr, nullptr, Key.get()) == 1 &&
        EVP_DigestVerify(Ctx.get(), reinterpret_cast<const unsigned char*>(Signature->constData()),
                         SignatureSize, Data != nullptr ? Data : &Empty,
                         static_cast<size_t>(Size)) == 1;
    if (!Valid) {
        return Fail(QStringLiteral("its signature does not match; the file may have been altered"));
    }
    return {true, {}};
}

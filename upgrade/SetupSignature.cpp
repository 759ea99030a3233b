#include "SetupSignature.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <memory>

namespace {

constexpr qsizetype KeySize = 32;
constexpr qsizetype SignatureSize = 64;

TBVSignatureCheck Fail(const QString& Problem) {
    return TBVSignatureCheck{false, Problem};
}

// The checks that need no data: a key to check with and a signature of the
// right form. Empty when both are there.
QString MissingPiece(const std::optional<QByteArray>& Signature, const QByteArray& PublicKey,
                     const QString& Its) {
    if (PublicKey.size() != KeySize) {
        return QCoreApplication::translate(
            "BVSetupSignature", "this upgrade program was built without the publisher's key");
    }
    if (!Signature) {
        return Its == u"it" ? QCoreApplication::translate(
                                  "BVSetupSignature", "the web site publishes no signature for it")
                            : QCoreApplication::translate(
                                  "BVSetupSignature", "the web site publishes no signature for %1")
                                  .arg(Its);
    }
    if (Signature->size() != SignatureSize) {
        return Its == u"it"
                   ? QCoreApplication::translate("BVSetupSignature", "its signature is malformed")
                   : QCoreApplication::translate("BVSetupSignature",
                                                 "the signature of %1 is malformed")
                         .arg(Its);
    }
    return {};
}

bool Verify(const uchar* Data, qint64 Size, const QByteArray& Signature,
            const QByteArray& PublicKey) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(PublicKey.constData()),
                                    KeySize),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    static const unsigned char Empty = 0;
    return Key && Ctx &&
           EVP_DigestVerifyInit(Ctx.get(), nullptr, nullptr, nullptr, Key.get()) == 1 &&
           EVP_DigestVerify(
               Ctx.get(), reinterpret_cast<const unsigned char*>(Signature.constData()),
               SignatureSize, Data != nullptr ? Data : &Empty, static_cast<size_t>(Size)) == 1;
}

// Maps FileName and runs Check on its bytes; a file of more than MaxSize
// bytes is refused with the problem TooLarge gives for its size.
template <class TTooLarge, class TCheck>
TBVSignatureCheck WithFileData(const QString& FileName, qint64 MaxSize, TTooLarge TooLarge,
                               TCheck Check) {
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        return Fail(QCoreApplication::translate("BVSetupSignature", "it cannot be read (%1)")
                        .arg(File.errorString()));
    }
    const qint64 Size = File.size();
    if (Size > MaxSize) {
        return Fail(TooLarge(Size));
    }
    // Ed25519 signs the whole message at once; mapping the file avoids a copy.
    const uchar* Data = nullptr;
    if (Size > 0) {
        Data = File.map(0, Size);
        if (Data == nullptr) {
            return Fail(QCoreApplication::translate("BVSetupSignature", "it cannot be read (%1)")
                            .arg(File.errorString()));
        }
    }
    return Check(Data, Size);
}

}  // namespace

QByteArray BVPublisherKey() {
#ifdef BV_UPGRADE_PUBLIC_KEY
    return QByteArray::fromHex(BV_UPGRADE_PUBLIC_KEY);
#else
    return {};
#endif
}

TBVSignatureCheck BVCheckSignature(const QByteArray& Data,
                                   const std::optional<QByteArray>& Signature,
                                   const QByteArray& PublicKey, const QString& What) {
    if (const QString Missing = MissingPiece(Signature, PublicKey, What); !Missing.isEmpty()) {
        return Fail(Missing);
    }
    if (!Verify(reinterpret_cast<const uchar*>(Data.constData()), Data.size(), *Signature,
                PublicKey)) {
        return Fail(
            QCoreApplication::translate(
                "BVSetupSignature", "the signature of %1 does not match; it may have been altered")
                .arg(What));
    }
    return {true, {}};
}

TBVSignatureCheck BVCheckSetupSignature(const QString& FileName,
                                        const std::optional<QByteArray>& Signature,
                                        const QByteArray& PublicKey, qint64 MaxSize) {
    if (const QString Missing = MissingPiece(Signature, PublicKey, QStringLiteral("it"));
        !Missing.isEmpty()) {
        return Fail(Missing);
    }
    const auto TooLarge = [](qint64) {
        return QCoreApplication::translate("BVSetupSignature",
                                           "it is larger than any setup program we publish");
    };
    return WithFileData(FileName, MaxSize, TooLarge, [&](const uchar* Data, qint64 Size) {
        if (!Verify(Data, Size, *Signature, PublicKey)) {
            return Fail(QCoreApplication::translate(
                "BVSetupSignature",
                "its signature does not match; the file may have been altered"));
        }
        return TBVSignatureCheck{true, {}};
    });
}

TBVSignatureCheck BVCheckSetupFile(const QString& FileName, qint64 Size, const QByteArray& Sha256,
                                   const std::optional<QByteArray>& Signature,
                                   const QByteArray& PublicKey) {
    if (const QString Missing = MissingPiece(Signature, PublicKey, QStringLiteral("it"));
        !Missing.isEmpty()) {
        return Fail(Missing);
    }
    const auto WrongSize = [Size](qint64 Actual) {
        return QCoreApplication::translate(
                   "BVSetupSignature",
                   "its size (%1 bytes) is not the %2 bytes the list of versions "
                   "gives; the file may have been altered")
            .arg(Actual)
            .arg(Size);
    };
    return WithFileData(FileName, Size, WrongSize, [&](const uchar* Data, qint64 Actual) {
        if (Actual != Size) {
            return Fail(WrongSize(Actual));
        }
        QCryptographicHash Hash(QCryptographicHash::Sha256);
        Hash.addData(QByteArrayView(reinterpret_cast<const char*>(Data), Actual));
        if (Hash.result() != Sha256) {
            return Fail(QCoreApplication::translate(
                "BVSetupSignature",
                "its SHA-256 is not the one the list of versions gives; "
                "the file may have been altered"));
        }
        if (!Verify(Data, Actual, *Signature, PublicKey)) {
            return Fail(QCoreApplication::translate(
                "BVSetupSignature",
                "its signature does not match; the file may have been altered"));
        }
        return TBVSignatureCheck{true, {}};
    });
}

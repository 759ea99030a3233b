// Scripted stand-ins for the checker's dialogs and for starting programs, and
// an Ed25519 key pair made for the test run (never a publisher's key).
#pragma once

#include "UpgradePrompter.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

// One call to the prompter's Message, kept in call order in Messages.
struct TRecordedMessage {
    QMessageBox::Icon Icon;
    QString Title, Text, Details;
};

struct TRecordedSaveDialog {
    QString Title, Folder, ProposedName, Filter, DefaultSuffix;
};

// Shows nothing: it records every message and save dialog so tests can inspect them, and answers
// save dialogs from a queue.
class TScriptedUpgradePrompter : public TBVUpgradePrompter {
public:
    void Message(QWidget*, QMessageBox::Icon Icon, const QString& Title, const QString& Text,
                 const QString& Details) override {
        Messages.push_back({Icon, Title, Text, Details});
    }
    QString SaveFileName(QWidget*, const QString& Title, const QString& Folder,
                         const QString& ProposedName, const QString& Filter,
                         const QString& DefaultSuffix) override {
        SaveDialogs.push_back({Title, Folder, ProposedName, Filter, DefaultSuffix});
        // takeFirst consumes the answer, so the first dialog gets the first entry, the second the
        // next, and an empty entry cancels just that dialog.
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
    }

    std::vector<TRecordedMessage> Messages;
    std::vector<TRecordedSaveDialog> SaveDialogs;
    QStringList SaveAnswers;  // answers in turn; empty (or none left) = cancel
};

// Records every program started and file opened, even when told to fail; Succeeds switches both
// Start and Open to failure with fixed error texts.
class TRecordingLauncher : public TBVLauncher {
public:
    bool Start(const QString& Program, QString& Error) override {
        Started << Program;
        if (!Succeeds) {
            Error = QStringLiteral("No such program");
        }
        return Succeeds;
    }
    bool Open(const QString& File, QString& Error) override {
        Opened << File;
        if (!Succeeds) {
            Error = QStringLiteral("No installer");
        }
        return Succeeds;
    }
    QStringList Started;
    QStringList Opened;
    bool Succeeds = true;
};

class TTestKey {
public:
    // Each TTestKey generates a new key pair; a null result throws, so no test runs with an empty
    // key.
    TTestKey() : FKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {
        if (!FKey) {
            throw std::runtime_error("cannot make a test key");
        }
    }
    // An Ed25519 public key is 32 raw bytes, the form handed to the signature checks and printed
    // as hex by the script.
    QByteArray Public() const {
        QByteArray Raw(32, '\0');
        size_t Size = 32;
        EVP_PKEY_get_raw_public_key(FKey.get(), reinterpret_cast<unsigned char*>(Raw.data()),
                                    &Size);
        return Raw;
    }
    QByteArray Sign(const QByteArray& Data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
        QByteArray Signature(64, '\0');
        size_t Size = 64;
        // Ed25519 signs in one shot with no separate digest, hence the null digest and
        // EVP_DigestSign over the whole data; the signature is 64 bytes.
        if (EVP_DigestSignInit(Ctx.get(), nullptr, nullptr, nullptr, FKey.get()) != 1 ||
            EVP_DigestSign(Ctx.get(), reinterpret_cast<unsigned char*>(Signature.data()), &Size,
                           reinterpret_cast<const unsigned char*>(Data.constData()),
                           size_t(Data.size())) != 1) {
            throw std::runtime_error("cannot sign");
        }
        return Signature;
    }
    // The private key as PEM (PKCS#8), the form the publishing script reads.
    QByteArray PrivatePem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> Bio(BIO_new(BIO_s_mem()), &BIO_free);
        // No cipher is given, so the PEM is unencrypted; the BIO's bytes are copied into the
        // QByteArray before the BIO is freed.
        PEM_write_bio_PrivateKey(Bio.get(), FKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* Data = nullptr;
        const long Size = BIO_get_mem_data(Bio.get(), &Data);
        return QByteArray(Data, Size);
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> FKey;
};

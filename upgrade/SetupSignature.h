// Checking what the web site offers against the publisher's signatures.
//
// The publisher signs with an Ed25519 key; the web site serves each signed
// file's 64-byte raw signature as "<file>.sig" beside it: the list of
// versions (versions.xml.sig), which gives the size and SHA-256 of the setup
// program, and the setup program itself. The checker carries the publisher's
// public key (set at build time) and trusts a list, or starts a setup, only
// when every check passes; any doubt counts as a failure.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct TBVSignatureCheck {
    bool Valid = false;
    QString Problem;  // why not, in words for the player; empty when valid
};

// The publisher's 32-byte Ed25519 public key compiled into this program;
// empty when the build was configured without one.
QByteArray BVPublisherKey();

// Checks Data against Signature (nullopt when none was published) and the
// raw 32-byte PublicKey. What names the data in the problem ("the list of
// versions").
TBVSignatureCheck BVCheckSignature(const QByteArray& Data,
                                   const std::optional<QByteArray>& Signature,
                                   const QByteArray& PublicKey, const QString& What);

// Checks the file FileName (at most MaxSize bytes) against Signature (nullopt
// when none was published) and the raw 32-byte PublicKey.
TBVSignatureCheck BVCheckSetupSignature(const QString& FileName,
                                        const std::optional<QByteArray>& Signature,
                                        const QByteArray& PublicKey, qint64 MaxSize);

// Checks the setup file FileName against the release the signed list gives:
// exactly Size bytes with the SHA-256 Sha256, and its own signature.
TBVSignatureCheck BVCheckSetupFile(const QString& FileName, qint64 Size, const QByteArray& Sha256,
                                   const std::optional<QByteArray>& Signature,
                                   const QByteArray& PublicKey);

/*
 * Builds the packaged document kinds from a DocumentInfo and a random stream: a minimal Word
 * package zipped from three XML parts, a MIME message with a quoted-printable letter and a Base64
 * PDF attachment, a ZIP of four generated documents, and a PDF wrapped in CMS SignedData. Each
 * builder draws from the Rng it is given in a fixed order, so its bytes depend on the seed and on
 * that order. The RSA key and the self-signed certificate are built once, in function-local
 * statics, and shared by every signed document. The certificate can only be made after the key,
 * since its construction calls officeKey.
 */
#include "packaged_documents.h"

#include "images.h"
#include "rng.h"
#include "text_utils.h"
#include "zip_writer.h"

#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
Bytes bytesOf(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}

std::string base64(const Bytes& data)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // v packs the next three bytes big-endian; bytes past the end count as zero and their
        // output positions become '=', so the single byte 0x4D gives v = 0x4D0000 and the text
        // "TQ==".
        const std::uint32_t v = std::uint32_t(data[i]) << 16 | (i + 1 < data.size() ? data[i + 1] << 8 : 0)
                                | (i + 2 < data.size() ? data[i + 2] : 0);
        s += alphabet[v >> 18];
        s += alphabet[(v >> 12) & 63];
        s += i + 1 < data.size() ? alphabet[(v >> 6) & 63] : '=';
        s += i + 2 < data.size() ? alphabet[v & 63] : '=';
    }
    return s;
}

// Base64 in lines of 76 characters, as mail carries it.
std::string base64Lines(const Bytes& data)
{
    const std::string s = base64(data);
    std::string lines;
    // Each line holds at most 76 characters plus CRLF; only the last can be shorter, and empty
    // data gives an empty string.
    for (std::size_t i = 0; i < s.size(); i += 76) lines += s.substr(i, 76) + "\r\n";
    return lines;
}

// A header phrase as it is when plain ASCII without specials, else as RFC 2047 encoded words (UTF-8,
// Base64) of whole characters, spaces inside them (a reader joins adjacent encoded words).
std::string encodedWords(const std::string& text)
{
    bool plain = true;
    // Any byte of 0x80 or more, or one of the listed specials, forces encoding of the whole
    // phrase; an empty phrase stays plain and comes back empty.
    for (unsigned char c : text) plain = plain && c < 0x80 && !std::strchr("()<>[]:;@\\,.\"", c);
    if (plain) return text;
    std::string r;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        // A chunk grows by whole code points until it holds at least 36 bytes, so it ends on a
        // character boundary and may run a few bytes past 36 when its last character is multibyte.
        while (end < text.size() && end - i < 36) {
            std::size_t next = end;
            nextCodePoint(text, next);
            end = next;
        }
        if (!r.empty()) r += " ";
        r += "=?UTF-8?B?" + base64(bytesOf(text.substr(i, end - i))) + "?=";
        i = end;
    }
    return r;
}

// Quoted-printable body lines (soft breaks before 76 characters).
std::string quotedPrintable(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r, line;
    for (unsigned char c : text) {
        std::string piece;
        // A newline ends a hard line with CRLF and restarts the length count; a carriage return
        // gets no special treatment and is escaped as =0D.
        if (c == '\n') {
            r += line + "\r\n";
            line.clear();
            continue;
        }
        // Printable ASCII other than '=' and the space pass through; every other byte becomes =XY,
        // so the bytes 0xC3 0xA1 give "=C3=A1".
        if ((c >= 33 && c <= 126 && c != '=') || c == ' ') piece = char(c);
        else piece = std::string("=") + hex[c >> 4] + hex[c & 15];
        // A piece is never split: when it would push the line past 75 characters the line is
        // closed with a soft break "=", which brings it to 76.
        if (line.size() + piece.size() > 75) {
            r += line + "=\r\n";
            line.clear();
        }
        line += piece;
    }
    if (!line.empty()) r += line + "\r\n";
    return r;
}

std::string mailbox(const std::string& fullName, const char* domain)
{
    std::string local;
    // Only a-z and 0-9 are kept; a space becomes one dot, never leading or doubled, and trailing
    // dots are trimmed, so "a. b" becomes "a.b".
    for (char c : lowerAscii(foldDiacritics(fullName))) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) local += c;
        else if (c == ' ' && !local.empty() && local.back() != '.') local += '.';
    }
    while (!local.empty() && local.back() == '.') local.pop_back();
    // A name with no usable letters still gets a local part.
    if (local.empty()) local = "podatelna";
    return local + "@" + domain;
}

std::string rfc822Date(const std::string& iso)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Input shorter than "yyyy-mm-dd" gets a fixed date; std::stoi throws std::invalid_argument
    // when the month is not a number.
    if (iso.size() < 10) return "Thu, 01 Jan 2026 09:30:00 +0100";
    const int month = std::stoi(iso.substr(5, 2));
    // The index maps month m to m - 1 for 1 to 12, e.g. 3 gives (3 + 11) % 12 = 2, "Mar"; the time
    // of day is always 09:30:00 +0100.
    return iso.substr(8, 2) + " " + months[(month + 11) % 12] + " " + iso.substr(0, 4) + " 09:30:00 +0100";
}

// Owned wraps a raw OpenSSL pointer in unique_ptr with its free function as deleter, so anything
// made before a failing check is released while the exception unwinds.
template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)> using Owned = std::unique_ptr<T, Freer<T, Free>>;
using Bignum = Owned<BIGNUM, BN_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

// Every failure becomes a std::runtime_error naming the call, which main reports before exiting
// with code 1.
void check(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("OpenSSL: ") + what + " failed");
}

// A prime of `bits` bits from the stream: a random odd start with its top two bits set, then the next
// prime p after it with gcd(p - 1, 65537) = 1. The same stream gives the same prime.
Bignum primeFrom(Rng& rng, int bits, BN_CTX* ctx)
{
    // bits / 8 bytes are drawn, so bits is taken as a multiple of 8.
    std::vector<std::uint8_t> bytes(std::size_t(bits / 8));
    rng.fill(bytes.data(), bytes.size());
    // Setting the top two bits makes two 1024-bit primes multiply to exactly 2048 bits; setting
    // the lowest makes the start odd, and the steps of 2 below keep every candidate odd.
    bytes[0] |= 0xC0;
    bytes.back() |= 1;
    Bignum p(BN_bin2bn(bytes.data(), int(bytes.size()), nullptr));
    check(p != nullptr, "BN_bin2bn");
    for (;;) {
        // Since 65537 is prime, p mod 65537 being other than 1 is the gcd condition; the search
        // returns the first candidate from the start that passes both tests.
        if (BN_mod_word(p.get(), 65537) != 1 && BN_check_prime(p.get(), ctx, nullptr) == 1) return p;
        check(BN_add_word(p.get(), 2) == 1, "BN_add_word");
    }
}

// The office's RSA key (2048 bits), made from a fixed seed the first time it is needed: the same key
// in every run and every transfer, so that a seed gives the same signed bytes.
EVP_PKEY* officeKey()
{
    static const Key key = [] {
        Rng rng(mixSeed({0x4B414C44454E5347ull})); // "KALDENSG"
        Owned<BN_CTX, BN_CTX_free> ctx(BN_CTX_new());
        // p and q are consecutive draws from the same stream, so swapping them or adding a draw in
        // between changes the key.
        const Bignum p = primeFrom(rng, 1024, ctx.get());
        Bignum q = primeFrom(rng, 1024, ctx.get());
        Bignum n(BN_new()), e(BN_new()), d(BN_new()), p1(BN_new()), q1(BN_new()), phi(BN_new()), dp(BN_new()),
            dq(BN_new()), qinv(BN_new());
        check(BN_set_word(e.get(), 65537) == 1, "BN_set_word");
        check(BN_mul(n.get(), p.get(), q.get(), ctx.get()) == 1, "BN_mul");
        check(BN_sub(p1.get(), p.get(), BN_value_one()) == 1 && BN_sub(q1.get(), q.get(), BN_value_one()) == 1,
              "BN_sub");
        check(BN_mul(phi.get(), p1.get(), q1.get(), ctx.get()) == 1, "BN_mul");
        // d inverts e modulo (p - 1)(q - 1); the inverse exists because primeFrom rules out primes
        // whose p - 1 is divisible by 65537.
        check(BN_mod_inverse(d.get(), e.get(), phi.get(), ctx.get()) != nullptr, "BN_mod_inverse");
        // The CRT values dp = d mod (p - 1), dq = d mod (q - 1) and qinv = q⁻¹ mod p are supplied
        // with the key, so the library need not derive them.
        check(BN_mod(dp.get(), d.get(), p1.get(), ctx.get()) == 1
                  && BN_mod(dq.get(), d.get(), q1.get(), ctx.get()) == 1,
              "BN_mod");
        check(BN_mod_inverse(qinv.get(), q.get(), p.get(), ctx.get()) != nullptr, "BN_mod_inverse");
        Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> build(OSSL_PARAM_BLD_new());
        check(OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, n.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, e.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_D, d.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, p.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, q.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, dp.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, dq.get())
                  && OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qinv.get()),
              "OSSL_PARAM_BLD_push_BN");
        // fromdata with EVP_PKEY_KEYPAIR builds a key holding both the public and the private
        // halves from these parameters.
        Owned<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(build.get()));
        Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> pctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
        EVP_PKEY* made = nullptr;
        check(pctx && EVP_PKEY_fromdata_init(pctx.get()) == 1
                  && EVP_PKEY_fromdata(pctx.get(), &made, EVP_PKEY_KEYPAIR, params.get()) == 1,
              "EVP_PKEY_fromdata");
        // The static Key owns the result for the rest of the run; callers only get a borrowed
        // pointer.
        return Key(made);
    }();
    return key.get();
}

// A self-signed certificate of the office's key with fixed dates and serial number.
X509* officeCertificate()
{
    static const Certificate certificate = [] {
        Certificate c(X509_new());
        // Version value 2 is X.509 v3, the field being zero-based.
        check(c && X509_set_version(c.get(), 2) == 1, "X509_set_version");
        check(ASN1_INTEGER_set(X509_get_serialNumber(c.get()), 20260001) == 1, "ASN1_INTEGER_set");
        check(ASN1_TIME_set_string(X509_getm_notBefore(c.get()), "20250101000000Z") == 1
                  && ASN1_TIME_set_string(X509_getm_notAfter(c.get()), "20301231235959Z") == 1,
              "ASN1_TIME_set_string");
        X509_NAME* name = X509_get_subject_name(c.get());
        const auto entry = [&](const char* field, const char* value) {
            check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value),
                                             -1, -1, 0)
                      == 1,
                  "X509_NAME_add_entry_by_txt");
        };
        entry("C", "SK");
        entry("O", "Exekútorský úrad");
        entry("CN", signerName());
        // The issuer is the subject name itself, which makes the certificate self-signed, and it
        // is signed with the same key it carries.
        check(X509_set_issuer_name(c.get(), name) == 1, "X509_set_issuer_name");
        check(X509_set_pubkey(c.get(), officeKey()) == 1, "X509_set_pubkey");
        check(X509_sign(c.get(), officeKey(), EVP_sha256()) > 0, "X509_sign");
        return c;
    }();
    return certificate.get();
}

// UTCTime "yymmdd093000Z" of the document's date.
std::string utcTime(const std::string& isoDate)
{
    std::string digits;
    // Only the digits are kept, so "2026-03-05" becomes "20260305", then "260305093000Z" once the
    // century is dropped; any other digit count falls back to a fixed date.
    for (char c : isoDate)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() != 8) digits = "20260101";
    return digits.substr(2) + "093000Z";
}
} // namespace

const char* signerName()
{
    return "JUDr. Peter Kováč";
}

void docxDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    std::string body;
    // Each paragraph becomes its own w:p; xml:space="preserve" keeps leading and trailing spaces,
    // and xmlEscaped keeps markup characters out of the XML.
    for (const std::string& p : letterParagraphs(info, rng))
        body += "<w:p><w:r><w:t xml:space=\"preserve\">" + xmlEscaped(p) + "</w:t></w:r></w:p>";
    // Three parts, stored in this order: the content types, the package relationship pointing at
    // word/document.xml, and the document body.
    const std::vector<ZipEntry> entries = {
        {"[Content_Types].xml",
         bytesOf(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/word/document.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
             "</Types>")},
        {"_rels/.rels",
         bytesOf("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" "
                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                 "Target=\"word/document.xml\"/></Relationships>")},
        {"word/document.xml",
         bytesOf("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                 "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                 + body + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>")},
    };
    zipArchive(entries, out);
}

void emlDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    std::string text;
    // Paragraphs are separated by a blank line; quotedPrintable later turns each newline into
    // CRLF.
    for (const std::string& p : letterParagraphs(info, rng)) text += p + "\n\n";
    DocumentInfo attached = info;
    // The attached PDF gets no minimum size of its own.
    attached.minSize = 0;
    Bytes pdf;
    // The draw order is fixed: paragraphs, then the PDF, then the boundary, then the Message-ID;
    // moving any of these changes every later byte.
    pdfDocument(attached, rng, pdf);
    // A missing addressee falls back to a generic recipient name, which mailbox also turns into
    // the address.
    const std::string recipient = info.addressee.empty() ? std::string("Podateľňa") : info.addressee;
    const std::string boundary = "=_kalden_" + std::to_string(rng.below(1000000000));
    std::string m;
    m += "From: " + encodedWords(officeName()) + " <" + mailbox(signerName(), "exekutor-kovac.sk") + ">\r\n";
    m += "To: " + encodedWords(recipient) + " <" + mailbox(recipient, "example.sk") + ">\r\n";
    m += "Subject: " + encodedWords(info.title) + "\r\n";
    m += "Date: " + rfc822Date(info.date) + "\r\n";
    m += "Message-ID: <" + std::to_string(rng.next()) + "@exekutor-kovac.sk>\r\n";
    m += "MIME-Version: 1.0\r\n";
    // Every part starts with "--" and the boundary, and the message ends with the boundary
    // followed by "--".
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary
         + "\r\nContent-Type: text/plain; charset=utf-8\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
    m += quotedPrintable(text);
    m += "--" + boundary
         + "\r\nContent-Type: application/pdf; name=\"priloha.pdf\"\r\n"
           "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"priloha.pdf\"\r\n\r\n";
    m += base64Lines(pdf);
    m += "--" + boundary + "--\r\n";
    out.assign(m.begin(), m.end());
}

void zipDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    std::vector<ZipEntry> entries(4);
    entries[0].name = "sprievodny_list.pdf";
    // Only the covering PDF keeps info.minSize, so the size asked for falls on it while the other
    // three entries are built with no minimum.
    pdfDocument(info, rng, entries[0].data);
    DocumentInfo part = info;
    part.minSize = 0;
    entries[1].name = "poznamka.txt";
    textDocument(part, rng, entries[1].data);
    entries[2].name = "prilohy/vyzva.docx";
    docxDocument(part, rng, entries[2].data);
    entries[3].name = "prilohy/sken.png";
    pngDocument(part, rng, entries[3].data);
    entries[2].deflate = entries[3].deflate = false; // packed already
    zipArchive(entries, out);
}

void signedDocument(const DocumentInfo& info, Rng& rng, Bytes& out)
{
    Bytes content;
    pdfDocument(info, rng, content);
    using Cms = Owned<CMS_ContentInfo, CMS_ContentInfo_free>;
    using Bio = Owned<BIO, BIO_free_all>;
    Bio data(BIO_new_mem_buf(content.data(), int(content.size())));
    // CMS_BINARY keeps the PDF bytes unchanged instead of translating line ends, and
    // CMS_NOSMIMECAP leaves the capabilities attribute out; without CMS_DETACHED the content is
    // embedded.
    const unsigned flags = CMS_BINARY | CMS_NOSMIMECAP;
    // CMS_PARTIAL returns an unfinished structure so that a signer with its own signing time can
    // be added before CMS_final computes the signature.
    Cms cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, flags | CMS_PARTIAL));
    check(cms != nullptr, "CMS_sign");
    CMS_SignerInfo* signer = CMS_add1_signer(cms.get(), officeCertificate(), officeKey(), EVP_sha256(), flags);
    check(signer != nullptr, "CMS_add1_signer");
    // A signing time of our own: otherwise the library puts in the clock's.
    const std::string when = utcTime(info.date);
    check(CMS_signed_add1_attr_by_NID(signer, NID_pkcs9_signingTime, V_ASN1_UTCTIME, when.data(), int(when.size()))
              == 1,
          "CMS_signed_add1_attr_by_NID");
    // CMS_final reads the content through the memory BIO, which points into content, so content
    // must stay alive up to here.
    check(CMS_final(cms.get(), data.get(), nullptr, flags) == 1, "CMS_final");
    unsigned char* der = nullptr;
    // i2d allocates der itself; it is released with OPENSSL_free once the bytes are copied out.
    const int length = i2d_CMS_ContentInfo(cms.get(), &der);
    check(length > 0, "i2d_CMS_ContentInfo");
    out.assign(der, der + length);
    OPENSSL_free(der);
}

// Binary records: little-endian numbers and blank-padded Windows-1252 texts at byte positions.
#include <gtest/gtest.h>

#include <cmath>

#include "plataforma/RegistroBinario.h"

namespace {

// Each int is cut to its low byte by the char conversion, so values such as 0xFE can be listed as
// they appear in hex dumps.
QByteArray Bytes(std::initializer_list<int> valores) {
    QByteArray b;
    for (int v : valores) b.append(char(v));
    return b;
}

TEST(RegistroBinario, EscribeNumerosEnOrdenLittleEndian) {
    // The capture-less lambdas below turn into plain function pointers, so each case writes one
    // field into a fresh, empty record and the whole record is compared.
    struct Caso {
        void (*poner)(RegistroBinario&);
        QByteArray esperado;
    } casos[] = {
        {[](RegistroBinario& r) { r.PonerEntero16(0, -2); }, Bytes({0xFE, 0xFF})},
        {[](RegistroBinario& r) { r.PonerEntero16(0, 0x1234); }, Bytes({0x34, 0x12})},
        {[](RegistroBinario& r) { r.PonerEntero16(0, -32768); }, Bytes({0x00, 0x80})},
        {[](RegistroBinario& r) { r.PonerEntero32(0, -2); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {[](RegistroBinario& r) { r.PonerEntero32(0, 0x12345678); }, Bytes({0x78, 0x56, 0x34, 0x12})},
        {[](RegistroBinario& r) { r.PonerSimple(0, 1.5f); }, Bytes({0x00, 0x00, 0xC0, 0x3F})},
        {[](RegistroBinario& r) { r.PonerSimple(0, -2.0f); }, Bytes({0x00, 0x00, 0x00, 0xC0})},
        {[](RegistroBinario& r) { r.PonerSimple(0, 0.1f); }, Bytes({0xCD, 0xCC, 0xCC, 0x3D})},
        {[](RegistroBinario& r) { r.PonerDoble(0, 1.5); }, Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
        {[](RegistroBinario& r) { r.PonerDoble(0, -0.1); }, Bytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF})},
        // The record grows with zero bytes when the field ends past it.
        {[](RegistroBinario& r) { r.PonerEntero32(2, 1); }, Bytes({0, 0, 1, 0, 0, 0})},
        // Texts: cut or padded with blanks to their length, in Windows-1252.
        {[](RegistroBinario& r) { r.PonerTexto(0, 6, QString::fromUtf8("Año")); },
         Bytes({0x41, 0xF1, 0x6F, 0x20, 0x20, 0x20})},
        {[](RegistroBinario& r) { r.PonerTexto(0, 4, "ABCDEFG"); }, QByteArray("ABCD")},
        {[](RegistroBinario& r) { r.PonerTexto(1, 3, QString::fromUtf8("€")); }, Bytes({0x00, 0x80, 0x20, 0x20})},
        {[](RegistroBinario& r) { r.PonerTexto(0, 2, ""); }, QByteArray("  ")},
    };
    for (const Caso& c : casos) {
        RegistroBinario r;
        c.poner(r);
        // Comparing the spaced hex forms makes a failure show exactly which byte differs, instead
        // of raw bytes that may not print.
        EXPECT_EQ(r.Bytes().toHex(' '), c.esperado.toHex(' '));
    }

    // Fields written beside one another inside an existing record leave the other bytes alone.
    RegistroBinario r(12);
    // The record starts at 12 zero bytes; the text pads "ab" to "ab  " at bytes 2 to 5, bytes 6
    // and 7 stay zero, and the float fills 8 to 11 with 00 00 C0 3F, so nothing passes the end and
    // the length stays 12.
    r.PonerEntero16(0, -1);
    r.PonerTexto(2, 4, "ab");
    r.PonerSimple(8, 1.5f);
    EXPECT_EQ(r.Longitud(), 12);
    EXPECT_EQ(r.Bytes().toHex(' '), Bytes({0xFF, 0xFF, 'a', 'b', ' ', ' ', 0, 0, 0, 0, 0xC0, 0x3F}).toHex(' '));
}

TEST(RegistroBinario, LeeCamposDeBytesEscritosAMano) {
    const RegistroBinario r(Bytes({0xFE, 0xFF,                                      // 0: int16 -2
                                   0x78, 0x56, 0x34, 0x12,                          // 2: int32
                                   0x00, 0x00, 0xC0, 0x3F,                          // 6: float 1.5
                                   0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF,  // 10: double -0.1
                                   'V',  0xED, 'a',  ' ',  ' '}));                  // 18: "Vía  "
    // Every output starts at 7 or "x", so a read that left its output untouched would be noticed.
    int16_t e16 = 7;
    int32_t e32 = 7;
    float simple = 7;
    double doble = 7;
    QString texto = "x";
    ASSERT_TRUE(r.LeerEntero16(0, e16));
    EXPECT_EQ(e16, -2);
    ASSERT_TRUE(r.LeerEntero32(2, e32));
    EXPECT_EQ(e32, 0x12345678);
    ASSERT_TRUE(r.LeerSimple(6, simple));
    EXPECT_EQ(simple, 1.5f);
    ASSERT_TRUE(r.LeerDoble(10, doble));
    EXPECT_EQ(doble, -0.1);
    ASSERT_TRUE(r.LeerTexto(18, 5, texto));
    EXPECT_EQ(texto, QString::fromUtf8("Vía  "));
    // Offset 21 plus 2 equals the 23-byte length, so this is the last field that fits; its bytes
    // are the two trailing blanks 0x20.
    ASSERT_TRUE(r.LeerEntero16(21, e16));  // the last two bytes
    EXPECT_EQ(e16, 0x2020);
}

// The record has 10 bytes, and each refused read below ends past them: 9+2, 7+4, 3+8 and 5+6 all
// reach 11, and -1 starts before the record.
TEST(RegistroBinario, RehusaCamposQuePasanDelFinal) {
    const RegistroBinario r(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    int16_t e16 = 7;
    int32_t e32 = 7;
    float simple = 7;
    double doble = 7;
    QString texto = "x";
    EXPECT_FALSE(r.LeerEntero16(9, e16));
    // A refused read still clears its output to zero or an empty text, not the 7 set earlier.
    EXPECT_EQ(e16, 0);
    EXPECT_FALSE(r.LeerEntero32(7, e32));
    EXPECT_EQ(e32, 0);
    EXPECT_FALSE(r.LeerSimple(-1, simple));
    EXPECT_EQ(simple, 0.0f);
    EXPECT_FALSE(r.LeerDoble(3, doble));
    EXPECT_EQ(doble, 0.0);
    EXPECT_FALSE(r.LeerTexto(5, 6, texto));
    EXPECT_TRUE(texto.isEmpty());
    EXPECT_FALSE(r.LeerTexto(2147483600, 100, texto));  // no overflow in the bound check
    EXPECT_FALSE(RegistroBinario().LeerEntero16(0, e16));

    // Fields that end exactly at the end are accepted: 2+8 and 8+2 are 10, and a zero-length text
    // may start at offset 10; bytes 9 and 10 read back as 0x0A09.
    EXPECT_TRUE(r.LeerDoble(2, doble));
    EXPECT_TRUE(r.LeerTexto(10, 0, texto));
    EXPECT_TRUE(r.LeerEntero16(8, e16));
    EXPECT_EQ(e16, 0x0A09);
}

}  // namespace

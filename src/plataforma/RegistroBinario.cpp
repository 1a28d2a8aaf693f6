/*
 * Keeps the record as a byte array that every field accessor works on directly. Writers go through
 * PonerLittleEndian or the text padding, and both grow the array with zero bytes. Readers go
 * through LeerLittleEndian or a byte slice, both guarded by Cabe. Texts pass through the
 * Windows-1252 conversions of ArchivoTexto.h.
 */
#include "plataforma/RegistroBinario.h"

#include <bit>
#include <cstring>
#include <utility>

#include "plataforma/ArchivoTexto.h"

namespace {

// The field [posicion, posicion + longitud) lies inside a record of `total` bytes.
inline bool Cabe(int posicion, int longitud, qsizetype total) {
    // The sum is done in qsizetype, so a position near INT_MAX plus a length cannot wrap around
    // and pass the check.
    return posicion >= 0 && longitud >= 0 && qsizetype(posicion) + longitud <= total;
}

template <typename T>
void PonerLittleEndian(QByteArray& bytes, int posicion, T valor) {
    // A negative position writes nothing and reports nothing. Example of growth: a 16-bit value at
    // 10 in an 8-byte record resizes it to 12, leaving bytes 8 and 9 zero.
    if (posicion < 0) return;
    const qsizetype fin = qsizetype(posicion) + qsizetype(sizeof(T));
    if (bytes.size() < fin) bytes.resize(fin, '\0');
    unsigned char crudo[sizeof(T)];
    // Copying through a byte array avoids unaligned or type-punned access to the record and to the
    // value.
    std::memcpy(crudo, &valor, sizeof(T));
    // Least significant byte first, whatever the machine's own order.
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(crudo[i], crudo[sizeof(T) - 1 - i]);
    }
    std::memcpy(bytes.data() + posicion, crudo, sizeof(T));
}

template <typename T>
bool LeerLittleEndian(const QByteArray& bytes, int posicion, T& valor) {
    // The value is cleared first, so a read past the end leaves it 0 as the header promises.
    valor = T(0);
    if (!Cabe(posicion, int(sizeof(T)), bytes.size())) return false;
    unsigned char crudo[sizeof(T)];
    std::memcpy(crudo, bytes.constData() + posicion, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(crudo[i], crudo[sizeof(T) - 1 - i]);
    }
    std::memcpy(&valor, crudo, sizeof(T));
    return true;
}

}  // namespace

// A negative length gives an empty record rather than a failure.
RegistroBinario::RegistroBinario(int longitud) : bytes_(longitud > 0 ? longitud : 0, '\0') {}
RegistroBinario::RegistroBinario(const QByteArray& bytes) : bytes_(bytes) {}

void RegistroBinario::PonerEntero16(int posicion, int16_t valor) {
    PonerLittleEndian(bytes_, posicion, valor);
}
void RegistroBinario::PonerEntero32(int posicion, int32_t valor) {
    PonerLittleEndian(bytes_, posicion, valor);
}
void RegistroBinario::PonerSimple(int posicion, float valor) {
    PonerLittleEndian(bytes_, posicion, valor);
}
void RegistroBinario::PonerDoble(int posicion, double valor) {
    PonerLittleEndian(bytes_, posicion, valor);
}

void RegistroBinario::PonerTexto(int posicion, int longitud, const QString& texto) {
    if (posicion < 0 || longitud <= 0) return;
    // Characters are cut first and bytes are cut again after conversion, so exactly `longitud`
    // bytes are copied. A short text is padded with blanks: "AB" in a 5-byte field becomes "AB"
    // followed by three spaces. A zero or negative length writes nothing.
    QByteArray campo = HaciaWindows1252(texto.left(longitud));
    campo = campo.left(longitud);
    if (campo.size() < longitud) campo.append(QByteArray(longitud - campo.size(), ' '));
    const qsizetype fin = qsizetype(posicion) + longitud;
    if (bytes_.size() < fin) bytes_.resize(fin, '\0');
    std::memcpy(bytes_.data() + posicion, campo.constData(), size_t(longitud));
}

bool RegistroBinario::LeerEntero16(int posicion, int16_t& valor) const {
    return LeerLittleEndian(bytes_, posicion, valor);
}
bool RegistroBinario::LeerEntero32(int posicion, int32_t& valor) const {
    return LeerLittleEndian(bytes_, posicion, valor);
}
bool RegistroBinario::LeerSimple(int posicion, float& valor) const {
    return LeerLittleEndian(bytes_, posicion, valor);
}
bool RegistroBinario::LeerDoble(int posicion, double& valor) const {
    return LeerLittleEndian(bytes_, posicion, valor);
}

bool RegistroBinario::LeerTexto(int posicion, int longitud, QString& texto) const {
    texto.clear();
    // A negative position or length fails the check too. Trailing blanks are kept.
    if (!Cabe(posicion, longitud, bytes_.size())) return false;
    texto = DesdeWindows1252(bytes_.mid(posicion, longitud));
    return true;
}

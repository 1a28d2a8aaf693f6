#pragma once
// Binary records as the schedule files store them: little-endian 16-bit and 32-bit integers, 32-bit
// and 64-bit floats and fixed-length texts padded with blanks (Windows-1252), read and written
// field by field at a byte position.
#include <QByteArray>
#include <QString>
#include <cstdint>

class RegistroBinario {
public:
    RegistroBinario() = default;
    explicit RegistroBinario(int longitud);          // a record of that many bytes, all zero
    explicit RegistroBinario(const QByteArray& bytes);

    const QByteArray& Bytes() const { return bytes_; }
    int Longitud() const { return int(bytes_.size()); }

    // Writers grow the record with zero bytes when the field ends past it.
    void PonerEntero16(int posicion, int16_t valor);
    void PonerEntero32(int posicion, int32_t valor);
    void PonerSimple(int posicion, float valor);
    void PonerDoble(int posicion, double valor);
    // Writes exactly `longitud` bytes: the text cut or padded with blanks.
    void PonerTexto(int posicion, int longitud, const QString& texto);

    // Readers answer false (and leave the value 0 or empty) when the field ends past the record.
    bool LeerEntero16(int posicion, int16_t& valor) const;
    bool LeerEntero32(int posicion, int32_t& valor) const;
    bool LeerSimple(int posicion, float& valor) const;
    bool LeerDoble(int posicion, double& valor) const;
    // The stored text as it is, trailing blanks included (callers trim where the file's rules say).
    bool LeerTexto(int posicion, int longitud, QString& texto) const;

private:
    QByteArray bytes_;
};

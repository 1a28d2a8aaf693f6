/*
 * Records pages of drawing commands as compact byte strings and gives them back one decoded
 * command at a time. A command's font, drawing state, text, picture and barcode are first turned
 * into numbers by Fuente, Estado, Texto, Imagen and BarrasDe, which add an entry only when no
 * equal one is held. Agregar then appends the command to its page as a type byte, varints and
 * class-tagged numbers. Leer walks those bytes back in the same order, and Expandir joins a
 * command that was read with its table entries. The tables are shared by all pages and only grow,
 * so the numbers a command holds stay valid until Vaciar.
 */
#include "plataforma/GrabacionPaginas.h"

#include "plataforma/SuperficieImpresion.h"

#include <QColorSpace>
#include <QHashFunctions>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// How a number is kept: its class (two bits) says how many bytes follow.
enum ClaseNumero : unsigned { kCero = 0, kEntero16 = 1, kFlotante = 2, kDoble = 3 };

// Picks the smallest class that gives v back bit for bit: 3.0 is kEntero16, 0.5 and infinity are
// kFlotante, and 0.1 and NaN are kDoble.
ClaseNumero Clase(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    if (bits == 0) return kCero;  // +0 only: -0 keeps its sign as a double
    // The range test runs before the int16_t cast, so the cast only gets values it can hold. The v
    // != 0 test keeps -0 out, because an int16_t would drop its sign.
    if (v >= -32768.0 && v <= 32767.0 && double(int16_t(v)) == v && v != 0) return kEntero16;
    // Beyond a float's range (or NaN, which compares unequal to everything) the double is kept whole.
    if (!(std::fabs(v) <= double(std::numeric_limits<float>::max()))) return std::isinf(v) ? kFlotante : kDoble;
    // -0 ends here as a float, which keeps its sign, as does any value whose conversion to float
    // is exact.
    if (double(float(v)) == v) return kFlotante;
    return kDoble;
}

// Base 128, lowest bits first, seven bits per byte, with the high bit set on every byte but the
// last. For example, 300 becomes 0xAC 0x02, and any value below 128 takes one byte.
void PonerVarint(std::vector<unsigned char>& d, uint32_t v) {
    while (v >= 0x80) {
        d.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    d.push_back(static_cast<unsigned char>(v));
}

// Undoes PonerVarint and leaves p on the byte after the last one read. It stops only at a byte
// whose high bit is clear, so p must point at bytes that PonerVarint wrote.
uint32_t LeerVarint(const unsigned char*& p) {
    uint32_t v = 0;
    int desplazamiento = 0;
    for (;;) {
        const unsigned char b = *p++;
        v |= uint32_t(b & 0x7f) << desplazamiento;
        if (!(b & 0x80)) return v;
        desplazamiento += 7;
    }
}

// Folds a signed angle so that small magnitudes of either sign give small varints: 0, -1, 1 and -2
// become 0, 1, 2 and 3. For a negative v, v >> 31 is all ones.
uint32_t Zigzag(int v) {
    return (uint32_t(v) << 1) ^ uint32_t(v >> 31);
}

// Inverse of Zigzag: 3 gives 1 ^ -1 = -2.
int DesdeZigzag(uint32_t v) {
    return int(v >> 1) ^ -int(v & 1);
}

// Copies the value's bytes in the machine's own byte order; memcpy lets them go into the byte
// vector whatever its alignment.
template <typename T>
void PonerBytes(std::vector<unsigned char>& d, T v) {
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    d.insert(d.end(), b, b + sizeof v);
}

// Reads what PonerBytes wrote for the same T and moves p past it.
template <typename T>
T LeerBytes(const unsigned char*& p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

// The numbers of a command, at most eight, behind one class byte for every four.
void PonerNumeros(std::vector<unsigned char>& d, std::initializer_list<double> numeros) {
    const double* v = numeros.begin();
    const size_t n = numeros.size();
    for (size_t grupo = 0; grupo < n; grupo += 4) {
        const size_t fin = std::min(n, grupo + 4);
        unsigned clases = 0;
        // Each number gets two bits, with the group's first number in the lowest bits. For {0, 5,
        // 0.5, 0.1} the byte is 0 | 1<<2 | 2<<4 | 3<<6 = 0xE4, followed by 2 + 4 + 8 bytes and
        // nothing for the zero. Five numbers, as Caja has, take two class bytes.
        for (size_t i = grupo; i < fin; ++i) clases |= unsigned(Clase(v[i])) << (2 * (i - grupo));
        d.push_back(static_cast<unsigned char>(clases));
        for (size_t i = grupo; i < fin; ++i) {
            switch (Clase(v[i])) {
                case kCero:
                    break;
                case kEntero16:
                    PonerBytes(d, int16_t(v[i]));
                    break;
                case kFlotante:
                    PonerBytes(d, float(v[i]));
                    break;
                case kDoble:
                    PonerBytes(d, v[i]);
                    break;
            }
        }
    }
}

// Must be given the same count of numbers, in the same order, as the PonerNumeros call that wrote
// them, since the class byte does not say how many numbers follow.
void LeerNumeros(const unsigned char*& p, std::initializer_list<double*> numeros) {
    double* const* v = numeros.begin();
    const size_t n = numeros.size();
    for (size_t grupo = 0; grupo < n; grupo += 4) {
        const size_t fin = std::min(n, grupo + 4);
        const unsigned clases = *p++;
        for (size_t i = grupo; i < fin; ++i) {
            switch ((clases >> (2 * (i - grupo))) & 3u) {
                case kCero:
                    *v[i] = 0;
                    break;
                case kEntero16:
                    *v[i] = LeerBytes<int16_t>(p);
                    break;
                case kFlotante:
                    *v[i] = LeerBytes<float>(p);
                    break;
                // Class 3 is kDoble, the only value two bits can hold besides the three cases
                // above.
                default:
                    *v[i] = LeerBytes<double>(p);
                    break;
            }
        }
    }
}

// Hashes every field that MismoEstado compares, so states it finds equal fall in the same bucket
// of indiceEstados_.
size_t Dispersion(const EstadoDibujo& e) {
    size_t h = qHashMulti(0, e.fuente, e.colorTexto, e.angulo, e.alineacion, e.colorLapiz, e.estiloLapiz,
                          e.colorRelleno, e.estiloRelleno);
    return qHashMulti(h, e.anchoLapiz);
}

// Hashes the fields that MismaFuente compares, for indiceFuentes_.
size_t Dispersion(const EstadoFuente& f) {
    return qHashMulti(0, f.nombre, f.tamano, f.negrita, f.cursiva, f.subrayado, f.tachado);
}

// Numbers are compared bit for bit: -0 and 0 read back as they were given.
bool MismoNumero(double a, double b) {
    // Unlike ==, this tells -0 from 0 and finds a NaN equal to itself when the bits match, so such
    // a value still finds its table entry.
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool MismoEstado(const EstadoDibujo& a, const EstadoDibujo& b) {
    return a.fuente == b.fuente && a.colorTexto == b.colorTexto && a.angulo == b.angulo &&
           a.alineacion == b.alineacion && MismoNumero(a.anchoLapiz, b.anchoLapiz) && a.colorLapiz == b.colorLapiz &&
           a.estiloLapiz == b.estiloLapiz && a.colorRelleno == b.colorRelleno && a.estiloRelleno == b.estiloRelleno;
}

bool MismaFuente(const EstadoFuente& a, const EstadoFuente& b) {
    return MismoNumero(a.tamano, b.tamano) && a.negrita == b.negrita && a.cursiva == b.cursiva &&
           a.subrayado == b.subrayado && a.tachado == b.tachado && a.nombre == b.nombre;
}

// Pictures with the same pixels draw the same: they are one picture.
bool MismaImagen(const QImage& a, const QImage& b) {
    // The pixel ratio, resolution and colour space are checked as well as ==, so the picture kept
    // in place of this one is drawn the same way.
    return a.devicePixelRatio() == b.devicePixelRatio() && a.dotsPerMeterX() == b.dotsPerMeterX() &&
           a.dotsPerMeterY() == b.dotsPerMeterY() && a.colorSpace() == b.colorSpace() && a == b;
}

size_t DispersionDeImagen(const QImage& i) {
    // Hashes the raw pixel bytes together with size and format; entries with an equal hash are
    // only candidates that MismaImagen then checks.
    return qHashMulti(qHashBits(i.constBits(), size_t(i.sizeInBytes())), i.width(), i.height(), int(i.format()));
}

}  // namespace

// Assigning a fresh object also resets inicioTextos_ to {0} and both last-entry caches to
// UINT32_MAX, which Texto, Fuente and Estado depend on.
void GrabacionPaginas::Vaciar() {
    *this = GrabacionPaginas();
}

void GrabacionPaginas::NuevaPagina(double ancho, double alto) {
    Pagina p;
    p.ancho = ancho;
    p.alto = alto;
    paginas_.push_back(std::move(p));
}

// pagina must be an existing page number; it is not checked here.
void GrabacionPaginas::CambiarTamano(int pagina, double ancho, double alto) {
    paginas_[size_t(pagina)].ancho = ancho;
    paginas_[size_t(pagina)].alto = alto;
}

void GrabacionPaginas::Ajustar(int pagina) {
    // A page number outside the recording is ignored. Because spare capacity is dropped, a later
    // Agregar to this page may have to grow the vector again.
    if (pagina >= 0 && pagina < Paginas()) paginas_[size_t(pagina)].datos.shrink_to_fit();
}

uint32_t GrabacionPaginas::Fuente(const EstadoFuente& fuente) {
    // The entry answered last is tried first, so a run of commands with the same font skips the
    // hash.
    if (ultimaFuente_ != UINT32_MAX && MismaFuente(fuentes_[ultimaFuente_], fuente)) return ultimaFuente_;
    const size_t h = Dispersion(fuente);
    // Entries with an equal hash are only candidates; each one is compared whole before its number
    // is reused.
    for (auto [it, fin] = indiceFuentes_.equal_range(h); it != fin; ++it)
        if (MismaFuente(fuentes_[it->second], fuente)) return ultimaFuente_ = it->second;
    // A new font's number is the table's old size, so numbers run 0, 1, 2 in order of first use.
    const uint32_t n = uint32_t(fuentes_.size());
    fuentes_.push_back(fuente);
    indiceFuentes_.emplace(h, n);
    return ultimaFuente_ = n;
}

uint32_t GrabacionPaginas::Estado(const EstadoDibujo& estado) {
    // Same scheme as Fuente: the last entry first, then the hash bucket, then a new entry at the
    // end.
    if (ultimoEstado_ != UINT32_MAX && MismoEstado(estados_[ultimoEstado_], estado)) return ultimoEstado_;
    const size_t h = Dispersion(estado);
    for (auto [it, fin] = indiceEstados_.equal_range(h); it != fin; ++it)
        if (MismoEstado(estados_[it->second], estado)) return ultimoEstado_ = it->second;
    const uint32_t n = uint32_t(estados_.size());
    estados_.push_back(estado);
    indiceEstados_.emplace(h, n);
    return ultimoEstado_ = n;
}

uint32_t GrabacionPaginas::Texto(QStringView texto) {
    // inicioTextos_ starts as {0} and gains each text's end offset, so it holds one entry more
    // than there are texts.
    const uint32_t cuantos = uint32_t(inicioTextos_.size() - 1);
    // Half the slots stay free, so a search ends soon at a free one.
    if (ranurasTextos_.size() < 2 * size_t(cuantos + 1)) {
        // Slot counts stay powers of two (64, 128, and so on) so that the mask picks a slot, and
        // every text already held is placed again by linear probing. 64 slots hold up to 32 texts;
        // adding the 33rd grows them to 128.
        std::vector<uint32_t> ranuras(std::max<size_t>(64, ranurasTextos_.size() * 2), 0);
        const size_t mascara = ranuras.size() - 1;
        for (uint32_t n = 0; n < cuantos; ++n) {
            size_t i = qHash(TextoN(n)) & mascara;
            while (ranuras[i]) i = (i + 1) & mascara;
            ranuras[i] = n + 1;
        }
        ranurasTextos_ = std::move(ranuras);
    }
    const size_t mascara = ranurasTextos_.size() - 1;
    size_t i = qHash(texto) & mascara;
    // Probes from the hash slot until it finds a match or a free slot; the free slot is where a
    // new text goes.
    while (const uint32_t ocupada = ranurasTextos_[i]) {
        if (TextoN(ocupada - 1) == texto) return ocupada - 1;
        i = (i + 1) & mascara;
    }
    // An empty text is stored too, with equal start and end offsets. A text asked for again gets
    // its first number back.
    ranurasTextos_[i] = cuantos + 1;
    const char16_t* datos = texto.utf16();
    textos_.insert(textos_.end(), datos, datos + texto.size());
    inicioTextos_.push_back(uint32_t(textos_.size()));
    return cuantos;
}

uint32_t GrabacionPaginas::Imagen(const QImage& imagen) {
    // The same picture again is found by its key (the copy held keeps the key from being reused);
    // another picture with the same pixels by its content.
    const auto clave = imagenPorClave_.find(imagen.cacheKey());
    if (clave != imagenPorClave_.end()) return clave->second;
    const size_t h = DispersionDeImagen(imagen);
    for (auto [it, fin] = imagenPorContenido_.equal_range(h); it != fin; ++it) {
        if (MismaImagen(imagenes_[it->second], imagen)) {
            // The new key is recorded, so this picture object is found by its key the next time.
            imagenPorClave_.emplace(imagen.cacheKey(), it->second);
            return it->second;
        }
    }
    const uint32_t n = uint32_t(imagenes_.size());
    imagenes_.push_back(imagen);
    imagenPorClave_.emplace(imagen.cacheKey(), n);
    imagenPorContenido_.emplace(h, n);
    return n;
}

bool GrabacionPaginas::BarrasDe(uint32_t texto, uint32_t* barras) {
    auto it = barrasPorTexto_.find(texto);
    // Encoding runs once per text number. A text that BarrasCodigo39 cannot encode is stored as 0,
    // so it is never tried again.
    if (it == barrasPorTexto_.end()) {
        std::vector<std::pair<double, double>> nuevas = BarrasCodigo39(TextoN(texto).toString());
        uint32_t n = 0;
        if (!nuevas.empty()) {
            barras_.push_back(std::move(nuevas));
            // Stored as the index plus one: the first barcode is kept as 1 and answered as 0.
            n = uint32_t(barras_.size());
        }
        it = barrasPorTexto_.emplace(texto, n).first;
    }
    // *barras is left untouched when the answer is false.
    if (it->second == 0) return false;
    *barras = it->second - 1;
    return true;
}

void GrabacionPaginas::Agregar(int pagina, const ComandoGrabado& c) {
    // pagina must be an existing page. The layout written here (type byte, state varint, then the
    // type's own fields) must match Leer exactly.
    Pagina& p = paginas_[size_t(pagina)];
    std::vector<unsigned char>& d = p.datos;
    // The type is kept in one byte, so every TipoComando value must fit in eight bits.
    d.push_back(static_cast<unsigned char>(c.tipo));
    PonerVarint(d, c.estado);
    switch (c.tipo) {
        case TipoComando::Texto:
            PonerVarint(d, c.texto);
            PonerNumeros(d, {c.x1, c.y1, c.ancho, c.alto});
            break;
        case TipoComando::Linea:
        case TipoComando::Elipse:
            PonerNumeros(d, {c.x1, c.y1, c.x2, c.y2});
            break;
        case TipoComando::Caja:
            PonerNumeros(d, {c.x1, c.y1, c.x2, c.y2, c.radio});
            break;
        case TipoComando::Circulo:
            PonerNumeros(d, {c.x1, c.y1, c.radio});
            break;
        case TipoComando::Arco:
            PonerNumeros(d, {c.x1, c.y1, c.radio, c.inicio, c.barrido});
            break;
        case TipoComando::Imagen:
            PonerVarint(d, c.imagen);
            PonerNumeros(d, {c.x1, c.y1, c.x2, c.y2});
            break;
        case TipoComando::Barras:
            PonerVarint(d, c.texto);
            PonerVarint(d, c.barras);
            // A barcode's angle can be negative, so it is zigzagged before the varint: -90 becomes
            // 179.
            PonerVarint(d, Zigzag(c.angulo));
            PonerNumeros(d, {c.x1, c.y1, c.ancho, c.alto});
            break;
    }
    // This count is what Comandos(pagina) answers; the bytes themselves hold no count.
    ++p.comandos;
}

bool GrabacionPaginas::Leer(int pagina, size_t& posicion, ComandoGrabado& c) const {
    const std::vector<unsigned char>& d = paginas_[size_t(pagina)].datos;
    // posicion must be 0 or a value left by a previous Leer. Reading from 0 until the answer is
    // false visits every command in the order Agregar wrote them.
    if (posicion >= d.size()) return false;
    const unsigned char* p = d.data() + posicion;
    // Reset first, so the fields a command type does not carry read as 0.
    c = ComandoGrabado();
    c.tipo = static_cast<TipoComando>(*p++);
    c.estado = LeerVarint(p);
    switch (c.tipo) {
        case TipoComando::Texto:
            c.texto = LeerVarint(p);
            LeerNumeros(p, {&c.x1, &c.y1, &c.ancho, &c.alto});
            break;
        case TipoComando::Linea:
        case TipoComando::Elipse:
            LeerNumeros(p, {&c.x1, &c.y1, &c.x2, &c.y2});
            break;
        case TipoComando::Caja:
            LeerNumeros(p, {&c.x1, &c.y1, &c.x2, &c.y2, &c.radio});
            break;
        case TipoComando::Circulo:
            LeerNumeros(p, {&c.x1, &c.y1, &c.radio});
            break;
        case TipoComando::Arco:
            LeerNumeros(p, {&c.x1, &c.y1, &c.radio, &c.inicio, &c.barrido});
            break;
        case TipoComando::Imagen:
            c.imagen = LeerVarint(p);
            LeerNumeros(p, {&c.x1, &c.y1, &c.x2, &c.y2});
            break;
        case TipoComando::Barras:
            c.texto = LeerVarint(p);
            c.barras = LeerVarint(p);
            c.angulo = DesdeZigzag(LeerVarint(p));
            LeerNumeros(p, {&c.x1, &c.y1, &c.ancho, &c.alto});
            break;
    }
    // posicion now points at the next command's type byte, or at the end of the page.
    posicion = size_t(p - d.data());
    return true;
}

ComandoDibujo GrabacionPaginas::Expandir(const ComandoGrabado& g) const {
    // The numbers in g must come from this recording's tables, because they index the vectors
    // directly.
    const EstadoDibujo& e = estados_[g.estado];
    ComandoDibujo c;
    c.tipo = g.tipo;
    c.x1 = g.x1;
    c.y1 = g.y1;
    c.x2 = g.x2;
    c.y2 = g.y2;
    c.radio = g.radio;
    c.inicio = g.inicio;
    c.barrido = g.barrido;
    c.ancho = g.ancho;
    c.alto = g.alto;
    c.fuente = fuentes_[e.fuente];
    c.colorTexto = e.colorTexto;
    // A barcode carries its own angle; every other command takes the angle of its drawing state.
    c.angulo = g.tipo == TipoComando::Barras ? g.angulo : e.angulo;
    c.alineacion = e.alineacion;
    c.anchoLapiz = e.anchoLapiz;
    c.colorLapiz = e.colorLapiz;
    c.estiloLapiz = e.estiloLapiz;
    c.colorRelleno = e.colorRelleno;
    c.estiloRelleno = e.estiloRelleno;
    // The text is copied out of the shared buffer into a QString of its own.
    if (g.tipo == TipoComando::Texto || g.tipo == TipoComando::Barras) c.texto = TextoN(g.texto).toString();
    if (g.tipo == TipoComando::Imagen) c.imagen = imagenes_[g.imagen];
    if (g.tipo == TipoComando::Barras) c.barras = barras_[g.barras];
    return c;
}

size_t GrabacionPaginas::BytesDePaginas() const {
    // Counts capacity rather than size, so spare room counts too; Ajustar lowers it.
    size_t n = paginas_.capacity() * sizeof(Pagina);
    for (const Pagina& p : paginas_) n += p.datos.capacity();
    return n;
}

size_t GrabacionPaginas::BytesDeTablas() const {
    size_t n = fuentes_.capacity() * sizeof(EstadoFuente) + estados_.capacity() * sizeof(EstadoDibujo) +
               textos_.capacity() * sizeof(char16_t) + inicioTextos_.capacity() * sizeof(uint32_t) +
               ranurasTextos_.capacity() * sizeof(uint32_t);
    // Pictures count by their pixel bytes; the hash indices are not counted here.
    for (const QImage& i : imagenes_) n += size_t(i.sizeInBytes());
    for (const auto& b : barras_) n += b.capacity() * sizeof(b[0]);
    return n;
}

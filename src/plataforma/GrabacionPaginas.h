#pragma once
// The recording of the print surface's pages, kept compact so that a document of thousands of pages
// stays small: what many commands share is stored once for the whole document and referred to by
// number, and each page is a string of bytes.
//
//  - Drawing states (font, text colour, angle, placement, pen and brush) are kept in a table, each
//    distinct state once; a command names its state by number. Fonts have a table of their own, so a
//    replay builds each font once.
//  - Texts are kept once each, one after another in one buffer, and named by number.
//  - Pictures are kept once each: a picture drawn again (the same one, or another with the same
//    pixels, as when a page reads the same file again) is the copy already held.
//  - The bars of a barcode are kept once for each encoded text.
//  - A command's numbers take the fewest bytes that hold them exactly: nothing for zero, two bytes
//    for a small whole number, four for a number a float holds exactly, eight otherwise. Every number
//    reads back bit for bit as it was recorded.
#include <QImage>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plataforma/ComandoDibujo.h"

// Everything a command is drawn with besides its own numbers.
struct EstadoDibujo {
    uint32_t fuente = 0;  // in the font table
    int32_t colorTexto = 0;
    int angulo = 0;
    int alineacion = 0;
    double anchoLapiz = 1;
    int32_t colorLapiz = 0;
    int estiloLapiz = psSolid;
    int32_t colorRelleno = 0;
    int estiloRelleno = bsTransparent;
    bool operator==(const EstadoDibujo&) const = default;
};

// One command as recorded and read back. Which numbers a kind of command carries is ComandoDibujo's.
struct ComandoGrabado {
    TipoComando tipo = TipoComando::Linea;
    uint32_t estado = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radio = 0, inicio = 0, barrido = 0;
    double ancho = 0, alto = 0;
    int angulo = 0;       // Barras: the barcode's own angle
    uint32_t texto = 0;   // Texto, Barras
    uint32_t imagen = 0;  // Imagen
    uint32_t barras = 0;  // Barras
};

class GrabacionPaginas {
public:
    // Forgets every page and table.
    void Vaciar();

    // Pages.
    int Paginas() const { return int(paginas_.size()); }
    void NuevaPagina(double ancho, double alto);
    // Pages are numbered from 0 here.
    double Ancho(int pagina) const { return paginas_[size_t(pagina)].ancho; }
    double Alto(int pagina) const { return paginas_[size_t(pagina)].alto; }
    void CambiarTamano(int pagina, double ancho, double alto);
    int Comandos(int pagina) const { return paginas_[size_t(pagina)].comandos; }
    // Gives back the room a finished page no longer needs.
    void Ajustar(int pagina);

    // Tables: each call answers the number of the entry, adding it when new.
    uint32_t Fuente(const EstadoFuente& fuente);
    uint32_t Estado(const EstadoDibujo& estado);
    uint32_t Texto(QStringView texto);
    uint32_t Imagen(const QImage& imagen);
    // The bars of the barcode of an encoded text (a Texto number), encoded once per text; false when
    // the text cannot be encoded.
    bool BarrasDe(uint32_t texto, uint32_t* barras);

    const EstadoFuente& FuenteN(uint32_t n) const { return fuentes_[n]; }
    const EstadoDibujo& EstadoN(uint32_t n) const { return estados_[n]; }
    QStringView TextoN(uint32_t n) const {
        return QStringView(textos_.data() + inicioTextos_[n], qsizetype(inicioTextos_[n + 1] - inicioTextos_[n]));
    }
    const QImage& ImagenN(uint32_t n) const { return imagenes_[n]; }
    const std::vector<std::pair<double, double>>& BarrasN(uint32_t n) const { return barras_[n]; }
    size_t NumeroDeFuentes() const { return fuentes_.size(); }

    void Agregar(int pagina, const ComandoGrabado& comando);
    // Reads the command that starts at `posicion` of the page and moves `posicion` past it; false at
    // the page's end.
    bool Leer(int pagina, size_t& posicion, ComandoGrabado& comando) const;

    // The command as the surface hands it to its readers, every field filled in.
    ComandoDibujo Expandir(const ComandoGrabado& comando) const;

    // Bytes held by the pages and by the tables, for the benchmarks and tests.
    size_t BytesDePaginas() const;
    size_t BytesDeTablas() const;

private:
    struct Pagina {
        double ancho = 12240, alto = 15840;
        int comandos = 0;
        std::vector<unsigned char> datos;
    };
    std::vector<Pagina> paginas_;

    std::vector<EstadoFuente> fuentes_;
    std::unordered_multimap<size_t, uint32_t> indiceFuentes_;
    std::vector<EstadoDibujo> estados_;
    std::unordered_multimap<size_t, uint32_t> indiceEstados_;
    uint32_t ultimoEstado_ = UINT32_MAX;
    uint32_t ultimaFuente_ = UINT32_MAX;

    std::vector<char16_t> textos_;
    std::vector<uint32_t> inicioTextos_{0};
    // Open addressing: each slot holds a text's number plus one, or 0 when free.
    std::vector<uint32_t> ranurasTextos_;

    std::vector<QImage> imagenes_;
    std::unordered_map<qint64, uint32_t> imagenPorClave_;
    std::unordered_multimap<size_t, uint32_t> imagenPorContenido_;

    std::vector<std::vector<std::pair<double, double>>> barras_;
    // For each encoded text, its bars' number plus one, or 0 when the text cannot be encoded.
    std::unordered_map<uint32_t, uint32_t> barrasPorTexto_;
};

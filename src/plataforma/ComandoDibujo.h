#pragma once
// The drawing commands of the print surface, as its readers see them: what was drawn, where and
// with which font, pen and brush (SuperficieImpresion.h).
#include <QImage>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// Pen styles.
enum EstiloLapiz : int { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psTransparent = 5 };
// Fill styles of boxes, circles and ellipses.
enum EstiloRelleno : int { bsSolid = 0, bsTransparent = 1 };
struct EstadoFuente {
    QString nombre = QStringLiteral("Arial");  // as set by the caller
    double tamano = 10;                        // points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
};

enum class TipoComando { Texto, Linea, Caja, Circulo, Arco, Elipse, Imagen, Barras };

// One recorded drawing call as the surface hands it to its readers (Comandos). Coordinates are twips.
//  Texto:   one line of text, top-left corner at (x1, y1) before rotation; texto, fuente, colorTexto,
//           angulo (tenths of a degree, counter-clockwise about that corner) and alineacion.
//  Linea:   from (x1, y1) to (x2, y2).
//  Caja:    rectangle between the corners (x1, y1) and (x2, y2) as the caller gave them; radio is the
//           corner radius (0 square).
//  Circulo: centre (x1, y1), radio.
//  Arco:    centre (x1, y1), radio, from inicio counter-clockwise over barrido (radians, barrido > 0).
//  Elipse:  inside the box between (x1, y1) and (x2, y2).
//  Imagen:  imagen stretched to the box from (x1, y1) with width x2 - x1 and height y2 - y1.
//  Barras:  a Code 39 barcode of texto (the encoded text) filling the box from (x1, y1), width ancho,
//           height alto, turned by angulo about (x1, y1); barras holds each bar as (start, width) in
//           fractions of the barcode's length.
struct ComandoDibujo {
    TipoComando tipo = TipoComando::Linea;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radio = 0, inicio = 0, barrido = 0;
    double ancho = 0, alto = 0;
    QString texto;
    EstadoFuente fuente;
    int32_t colorTexto = 0;
    int angulo = 0;
    int alineacion = 0;
    double anchoLapiz = 0;
    int32_t colorLapiz = 0;
    int estiloLapiz = psSolid;
    int32_t colorRelleno = 0;
    int estiloRelleno = bsTransparent;
    QImage imagen;
    std::vector<std::pair<double, double>> barras;
};

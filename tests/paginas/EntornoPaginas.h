#pragma once
// Fixture of the page tests: a temporary program folder, empty catalogues and schedule, plain print
// settings (letter page, margins of 2 cm, every text style Arial 10 left aligned), the general
// edition, a fresh page state, and readers of what a print surface recorded.
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "plataforma/SuperficieImpresion.h"

class PruebaPaginas : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
};

void VaciarPaginas();

// A text the surface recorded: the text and its top-left corner in cm.
struct TextoImpreso {
    QString texto;
    double x = 0;
    double y = 0;
    double tamano = 0;
    bool negrita = false;
    bool subrayado = false;
    int32_t color = 0;
};
std::vector<TextoImpreso> TextosDePagina(const SuperficieImpresion& s, int pagina);
QStringList SoloTextos(const SuperficieImpresion& s, int pagina);
// The first recorded text equal to `texto` (nullptr when none).
const TextoImpreso* BuscarTexto(const std::vector<TextoImpreso>& textos, const QString& texto);
// Boxes the surface recorded: corners in cm, normalised (left < right, top < bottom).
struct CajaImpresa {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<CajaImpresa> CajasDePagina(const SuperficieImpresion& s, int pagina);

// Bar type k: name, diameter (mm), weight per metre, maximum commercial length (0 none).
void PonerBarraPaginas(int k, const QString& nombre, float diametro, float peso, float maxima = 0);
// Mesh type k with 0.15 m spacings, a 2.35 x 6 standard sheet and the weight per square metre.
void PonerMallaPaginas(int k, const QString& nombre, float pesoMetroCuadrado);
// Element e of a list slot with name, quantity and lines; raises the slot's count to e.
void PonerElementoPaginas(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas);

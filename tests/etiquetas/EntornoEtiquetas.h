#pragma once
// Fixture of the label tests: a temporary program folder, empty catalogues and schedule, plain label
// settings (letter page, 9 x 6 cm labels with 0.5 cm gaps and 1 cm sheet margins, a 1 cm location
// band, every text style Arial 10 left aligned), the build's edition, fresh label counters, and
// readers of what a print surface recorded and of a written PDF.
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "comun/CatalogoPrueba.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "comun/Medidas.h"
#include "plataforma/SuperficieImpresion.h"

class PruebaEtiquetas : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
};

void VaciarEtiquetas();

// A text the surface recorded, its top-left corner in cm.
struct TextoEtiqueta {
    QString texto;
    double x = 0;
    double y = 0;
    double tamano = 0;
    int angulo = 0;
};
std::vector<TextoEtiqueta> TextosEnPagina(const SuperficieImpresion& s, int pagina);
QStringList TextosDePagina(const SuperficieImpresion& s, int pagina);
// Every recorded text of the document.
QStringList TodosLosTextos(const SuperficieImpresion& s);
// The recorded commands of one kind on a page.
std::vector<ComandoDibujo> ComandosDeTipo(const SuperficieImpresion& s, int pagina, TipoComando tipo);

// Bar type k: name, diameter (mm) and weight per metre (both weight bases).
void PonerBarraEtiquetas(int k, const QString& nombre, float diametro, float peso);
// Mesh type k: 0.15 m spacings, wire diameters, a 2.35 x 6 standard sheet, weight per square metre.
void PonerMallaEtiquetas(int k, const QString& nombre, float diametroLongitudinal, float diametroTransversal,
                         float pesoMetroCuadrado);
// Element e of a list slot with name, quantity and lines; raises the slot's count to e.
void PonerElementoEtiquetas(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas);

// The texts zbarimg decodes from page `pagina` of the PDF rendered at 300 dots per inch.
QStringList CodigosDePdf(const QString& ruta, int pagina, const QString& carpeta);

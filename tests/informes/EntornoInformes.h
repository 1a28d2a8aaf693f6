#pragma once
// Fixture of the report tests: a temporary program folder, empty catalogues and schedule, plain
// print settings (letter page, margins of 2 cm, every text style Arial 10 left aligned), weight
// summary columns that show prices, the general edition, a fresh page state and invoice list, and
// readers of what a print surface recorded.
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "comun/CatalogoPrueba.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "plataforma/SuperficieImpresion.h"

class PruebaInformes : public PruebaKestra {
protected:
    void SetUp() override;
    void TearDown() override;
};

void VaciarInformes();
// Weight-summary column widths (cm) with the two price columns shown; rows of 0.6, titles of 0.8.
void ColumnasResumenConPrecios();

struct TextoImpreso {
    QString texto;
    double x = 0;
    double y = 0;
    bool negrita = false;
    bool subrayado = false;
};
std::vector<TextoImpreso> TextosDePagina(const SuperficieImpresion& s, int pagina);
QStringList SoloTextos(const SuperficieImpresion& s, int pagina);
const TextoImpreso* BuscarTexto(const std::vector<TextoImpreso>& textos, const QString& texto);
// Every text of the document, page after page.
QStringList TextosDelDocumento(const SuperficieImpresion& s);
struct CajaImpresa {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<CajaImpresa> CajasDePagina(const SuperficieImpresion& s, int pagina);

// Bar type k: name, diameter (mm), weight per metre.
void PonerBarra(int k, const QString& nombre, float diametro, float peso);
// Mesh type k with 0.15 m spacings, a 2.35 x 6 standard sheet and the weight per square metre.
void PonerMalla(int k, const QString& nombre, float pesoMetroCuadrado);
// Element e of a list slot with name, quantity and lines; raises the slot's count to e.
void PonerElemento(int lista, int e, const QString& nombre, int32_t cantidad, const QStringList& lineas);

/*
 * Fills one page format of the print settings from a split line, reading each field by its fixed
 * position. Numbers go into heights, widths and margins, rounded numbers into column orders, texts
 * into titles, and nonzero values into flags. After each group is read, a zero or missing order,
 * height or margin brings in that group's defaults, so a line from a shorter file still gives a
 * complete column set.
 */
#include "archivos/ColumnasImpresion.h"

#include <limits>

#include "catalogos/VariablesImpresion.h"
#include "plataforma/SepareCampos.h"
#include "plataforma/TextoVB.h"

void AsignarEntero(int16_t& campo, double valor) {
    // A value is accepted only if it rounds into the type's range. For example, 32767.4 becomes
    // 32767, while 32767.5 is refused and the field keeps its previous value.
    if (valor >= std::numeric_limits<int16_t>::min() - 0.5 && valor < std::numeric_limits<int16_t>::max() + 0.5) {
        campo = CInt(valor);
    }
}

void AsignarEntero(int32_t& campo, double valor) {
    if (valor >= std::numeric_limits<int32_t>::min() - 0.5 && valor < std::numeric_limits<int32_t>::max() + 0.5) {
        campo = CLng(valor);
    }
}

int16_t Bandera(double valor) {
    // A stored flag is -1 for true and 0 for false; for example, 0.5 gives -1.
    return valor != 0 ? int16_t{-1} : int16_t{0};
}

void LeerColumnasImpresion(int16_t formato, const QString& linea) {
    // An index outside 0..NumeroFormatosPagina-1 leaves every format untouched.
    if (formato < 0 || formato >= NumeroFormatosPagina) return;
    FormatoPagina& f = FormatosPagina[static_cast<size_t>(formato)];
    int16_t n = 0;
    SepareCampos(linea, n, 0);
    // V widens a field to double for AsignarEntero's range check, F passes the value unchanged to
    // float fields, and T reads the text of the same position.
    const auto V = [](int k) { return static_cast<double>(CamposValor[static_cast<size_t>(k)]); };
    const auto F = [](int k) { return CamposValor[static_cast<size_t>(k)]; };
    const auto T = [](int k) { return CamposTexto[static_cast<size_t>(k)]; };

    f.AlturaFilaFigurasBasicas = F(1);
    f.AlturaFilaOtros = F(2);
    f.AlturaFilaPolilineas = F(3);
    f.AlturaFilaTitulos = F(4);
    f.AnchoCantidad = F(5);
    f.AnchoDiagrama = F(6);
    f.AnchoDiametro = F(7);
    f.AnchoLongitud = F(8);
    f.AnchoUbicacion = F(9);
    f.Cabecera3 = T(10);
    f.UbicarRefuerzo = Bandera(V(11));
    f.AnchoLongitudCorte = F(12);
    f.AnchoPesoTotal = F(13);
    AsignarEntero(f.ColumnasUbicacion, V(14));
    f.AnchoLongitudTotal = F(15);
    f.AnchoReferencia = F(16);
    AsignarEntero(f.OrdenCantidad, V(17));
    AsignarEntero(f.OrdenDiagrama, V(18));
    AsignarEntero(f.OrdenDiametro, V(19));
    AsignarEntero(f.OrdenLongitud, V(20));
    AsignarEntero(f.OrdenUbicacion, V(21));
    AsignarEntero(f.OrdenLongitudCorte, V(22));
    AsignarEntero(f.OrdenPesoTotal, V(23));
    AsignarEntero(f.OrdenLongitudTotal, V(24));
    AsignarEntero(f.OrdenReferencia, V(25));
    f.TituloCantidad = T(26);
    f.TituloDiagrama = T(27);
    f.TituloDiametro = T(28);
    f.TituloLongitud = T(29);
    f.TituloUbicacion = T(30);
    f.TituloLongitudCorte = T(31);
    f.TituloPesoTotal = T(32);
    f.TituloLongitudTotal = T(33);
    f.TituloReferencia = T(34);
    f.ImprimirSubtotales = Bandera(V(35));

    // A line without the column set (older files): the default orders and titles.
    if (f.OrdenCantidad == 0) {
        f.OrdenReferencia = 1;
        f.OrdenDiagrama = 2;
        f.OrdenCantidad = 3;
        f.OrdenDiametro = 4;
        f.OrdenLongitud = 5;
        f.OrdenPesoTotal = 7;
        f.OrdenUbicacion = 8;
        f.OrdenLongitudTotal = 9;
        f.OrdenLongitudCorte = 10;
        f.TituloReferencia = QStringLiteral("REFERENCIA");
        f.TituloDiagrama = QStringLiteral("DIAGRAMA");
        f.TituloCantidad = QStringLiteral("CANTIDAD");
        f.TituloDiametro = QStringLiteral("DIAM.");
        f.TituloLongitud = QStringLiteral("LONG.");
        f.TituloPesoTotal = QStringLiteral("PESO TOTAL");
        f.TituloUbicacion = QStringLiteral("UBICACION");
        f.TituloLongitudTotal = QStringLiteral("L TOTAL");
        f.TituloLongitudCorte = QStringLiteral("L CORTE");
        f.ImprimirSubtotales = -1;
    }

    f.AnchoPesoUnitario = F(36);
    AsignarEntero(f.OrdenPesoUnitario, V(37));
    f.TituloPesoUnitario = T(38);
    // A unit-weight column without an order takes order 10 and its default title.
    if (f.OrdenPesoUnitario <= 0) {
        f.OrdenPesoUnitario = 10;
        f.TituloPesoUnitario = QStringLiteral("W. Unit");
    }

    f.AlturaRayado = F(39);
    // A zero or negative hatch height becomes 0.4.
    if (f.AlturaRayado <= 0) f.AlturaRayado = 0.4f;

    // Six hatched columns take three fields each: column 0 reads fields 40 to 42, and column 5
    // reads 55 to 57. A column without an order gets order 11 + i and the title "Rayado" followed
    // by Str(i + 1).
    for (int i = 0; i < 6; ++i) {
        ColumnaRayada& r = f.Rayados[static_cast<size_t>(i)];
        r.Ancho = F(40 + 3 * i);
        AsignarEntero(r.Orden, V(41 + 3 * i));
        r.Titulo = T(42 + 3 * i);
        if (r.Orden <= 0) {
            r.Orden = static_cast<int16_t>(11 + i);
            r.Titulo = QStringLiteral("Rayado") + Str(static_cast<int16_t>(i + 1));
        }
    }

    f.MargenIzquierdo = F(58);
    f.MargenDerecho = F(59);
    f.MargenSuperior = F(60);
    f.MargenInferior = F(61);
    // The margin defaults replace all four margins only when the four read values add up to zero.
    if (f.MargenIzquierdo + f.MargenDerecho + f.MargenSuperior + f.MargenInferior == 0) {
        f.MargenIzquierdo = 2;
        f.MargenDerecho = 1.5f;
        f.MargenSuperior = 5;
        f.MargenInferior = 3;
    }

    f.MedidaLibre1 = F(62);
    f.MedidaLibre2 = F(63);
    f.MedidaLibre3 = F(64);
    f.MedidaLibre4 = F(65);
    f.TextoLibre = T(66);
    f.TextoDerechoResumen = T(67);

    f.AnchoPesoBascula = F(68);
    AsignarEntero(f.OrdenPesoBascula, V(69));
    f.TituloPesoBascula = T(70);
    // The scale-weight column defaults to order 17, the next order after the hatched columns' 11
    // to 16.
    if (f.OrdenPesoBascula <= 0) f.OrdenPesoBascula = 17;
    if (f.TituloPesoBascula.isEmpty()) f.TituloPesoBascula = QStringLiteral("W báscula");

    f.TextoAdicional = T(71);
    f.XTextoAdicional = F(72);
    f.YTextoAdicional = F(73);
}

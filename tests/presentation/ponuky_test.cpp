// Code value texts: lookups by number and by word, the display text of bound fields, the rules over
// a given text, and the content of the built-in text.
#include "dataset/mem_table.h"
#include "pomocky/straz_lokality.h"
#include "presentation/ini_text.h"
#include "presentation/ponuky.h"
#include "transfer/prenos_model.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal to QString; the expected texts below hold letters outside ASCII, which
// QString::fromLatin1 would turn into wrong characters.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class Ponuky : public testing::Test {
protected:
    // Constructed before each test body and destroyed after it, so every TEST_F here, including
    // the one that expects "7,5" with a comma, runs while it exists.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    // The TEST_F cases read the program-wide set through this helper, while the PonukyText tests
    // further down build their own TPonuky from a given TIniText.
    const TIniText& text() const { return PonukyProgramu().text(); }
};

// "k=v; k=v" as the rows of a list.
QString riadky(const std::vector<TIniPolozka>& polozky)
{
    QStringList r;
    // Each item becomes "Kluc=Hodnota" in the order the text keeps, so order, duplicates and empty
    // texts all show in the joined result; items (0, Nie) and (1, Áno) give "0=Nie; 1=Áno".
    for (const TIniPolozka& p : polozky) r.append(p.Kluc + u'=' + p.Hodnota);
    return r.join(QStringLiteral("; "));
}

int indexTabulky(const QString& iTabulka)
{
    // Linear scan with an exact, case-sensitive comparison against each PrenosTabulky entry;
    // returns -1 when no table of that name exists, which the caller turns into a failed
    // assertion.
    for (int i = 0; i < PocetPrenosTabuliek; ++i)
        if (iTabulka == QLatin1String(PrenosTabulky[i].Tabulka)) return i;
    return -1;
}

// A memory table with one field of the given name and type and a row per value (an invalid QVariant
// leaves the cell null).
struct TTabulka {
    // The table that owns the single field; rows are appended in the order the values are given,
    // so row r in DisplayTextAt(r) holds the r-th value.
    TMemTable t;
    // Points at the field added in the constructor; the tests bind text handlers to it and read
    // display and edit text through it.
    TField* pole = nullptr;
    TTabulka(const char* nazov, TFieldType typ, std::initializer_list<QVariant> hodnoty)
    {
        // Only wide string fields get a size (20); every other type passes 0, which is enough for
        // the integer fields used here.
        pole = &t.AddField(QString::fromLatin1(nazov), typ, typ == TFieldType::ftWideString ? 20 : 0);
        // The table is opened after its single field is added and before any row is appended.
        t.Open();
        for (const QVariant& h : hodnoty) {
            t.Append();
            // Append starts a row and Post stores it even when SetValue was skipped, so an invalid
            // QVariant still yields a row, with a null cell.
            if (h.isValid()) pole->SetValue(h);
            t.Post();
        }
    }
};

// ---- the built-in text ----

TEST_F(Ponuky, TextJeUtf8SoZnackouCrLfAZacinaKomentarmi)
{
    // Reads the text embedded as a Qt resource, byte for byte, so encoding and line ends can be
    // checked before any parsing.
    QFile f(QStringLiteral(":/ponuky.ini"));
    // ASSERT stops the test here if the resource is missing, since every later check needs its
    // bytes.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    // The text must open with this three-byte prefix; it is dropped by sliced(3) before decoding.
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    // Together with the next check, this means every LF and every CR belongs to a CRLF pair, so
    // the text has no bare line end of either kind.
    EXPECT_EQ(bajty.count('\n'), bajty.count("\r\n"));
    EXPECT_EQ(bajty.count('\r'), bajty.count("\r\n"));
    // The last line must also be terminated, so the text cannot end in a partial line.
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    const QString obsah = QString::fromUtf8(bajty.sliced(3));
    // The first character after the prefix must be ';', so the text opens with a comment line and
    // not with a section header.
    EXPECT_TRUE(obsah.startsWith(u';'));
    // QString::fromUtf8 puts U+FFFD in place of invalid byte sequences, so its absence shows the
    // whole body decodes as UTF-8.
    EXPECT_FALSE(obsah.contains(QChar::ReplacementCharacter));
    // The opening comments say the text is generated and restate both forms of its sections.
    const QString uvod = obsah.first(obsah.indexOf(QStringLiteral("\r\n[Stlpce]\r\n")));
    // Each word is a substring check on the part before the first [Stlpce] header line, so a word
    // stem matches any ending.
    for (const char* slovo : {"vygenerovan", "ručne", "TABULKA.STLPEC=zaradenie", "hodnota=text", "@text"})
        EXPECT_TRUE(uvod.contains(u8(slovo))) << slovo;
}

TEST_F(Ponuky, StlpceViazeVymenovaneStlpceVPoradi)
{
    // Expected rows of [Stlpce] in text order; several columns share one list, e.g. the four
    // UPVS_*_FORMAT columns all name upvs_message_subject_format.
    const std::pair<const char*, const char*> stlpce[] = {
        {"ADRESAR.KONKURZ", "konkurzy_relevancia"},
        {"ADRESAR.PRAVNA_FORMA", "pravna_forma"},
        {"ADRESAR_DETAILY.UPVS_MSG_SUBJ_FORMAT", "upvs_message_subject_format"},
        {"ADRESAR_DETAILY.UPVS_MSG_TEXT_FORMAT", "upvs_message_subject_format"},
        {"ADRESAR_DETAILY.UPVS_RECIPIENT_REF_FORMAT", "upvs_message_subject_format"},
        {"ADRESAR_DETAILY.UPVS_SENDER_REF_FORMAT", "upvs_message_subject_format"},
        {"ADRESAR_EXT_DATA.ZDROJ", "adresar_ext_data_zdroj"},
        {"ADRESAR_KONTAKTY.TYP", "adresar_kontakty_typ"},
        {"ADRESAR_NAVSTEVY.TYP", "adresar_navstevy_typ"},
        {"ARDACO_EDESK_INFO.GENERAL_DATA_IDENTITY_TYPE", "upvs_identity_type@text"},
        {"ARDACO_EDESK_INFO.UPVS_EDESK_STATUS", "upvs_edesk_status@text"},
        {"ARDACO_EDESK_INFO.UPVS_IDENTITY_STATUS", "upvs_identity_status@text"},
        {"ARDACO_MESSAGES.APPROVAL_STATUS", "upvs_approval_status"},
        {"ARDACO_MESSAGES.MESSAGE_TYPE_ID", "upvs_message_type"},
        {"ARDACO_MESSAGES.STAV", "stav_ardaco_msg"},
        {"ARDACO_MESSAGES.TAKEOVER_STATUS", "upvs_takeover_status"},
        {"ARDACO_MESSAGES.TYP_POSTY", "dosla_posta_typ"},
        {"ARDACO_OUTBOX.FORMULAR", "ardaco_outbox_formular"},
        {"ARDACO_OUTBOX.STAV", "ardaco_outbox_stav"},
        {"CRE.EX_OP", "cre_ex_op"},
        {"CRE.STAV", "cre_stav"},
        {"CRE.TYP", "cre_typ"},
        {"CRE.VERZIA", "cre_verzia"},
        {"CRE_INV.STAV", "cre_inv_stav"},
        {"CRE_INV_EX.STAV", "cre_inv_ex_stav"},
        {"CRE_LUST.STAV", "cre_lust_stav"},
        {"CRE_LUST_EX.TYPPOVERENIA", "cre_typ"},
        {"CRE_LUST_EX_OSOBY.VZTAH", "spis_vztah"},
        {"DEF_POKLADNI.TYP_DOKLADU", "typ_dokladu"},
        {"DPH_NASTAVENIA.TYP_ZAKLADU", "dph_nastavenia"},
        {"EMAIL_MESSAGES.STAV", "stav_email_msg"},
        {"EMAIL_OUTBOX.STAV", "email_outbox_stav"},
        {"HOMEBANKING.STAV", "stav_homebank"},
        {"ISTINY_UROKY.DRUH", "uroky_druh"},
        {"ISTINY_UROKY.TYP_UROKU", "typ_uroku"},
        {"ISTINY_UROKY_RUCNE.DRUH", "uroky_druh"},
        {"ISTINY_UROKY_RUCNE.TYP_UROKU", "typ_uroku"},
        {"KATASTER.STAV", "kataster_stav"},
        {"KATASTER_LV.TYP", "kataster_lv_typ"},
        {"MINV_DSC_BLOKOVANIE.STAV", "minv_dsc_stav"},
        {"MINV_DSC_BLOKOVANIE.USO_DE", "minv_dsc_blokovanie_uso_de"},
        {"MINV_DSC_ODBLOKOVANIE.STAV", "minv_dsc_stav"},
        {"MINV_DSC_OVI.STAV", "minv_dsc_stav"},
        {"MINV_EVO.STAV", "minv_evo_stav"},
        {"MINV_EVO_BLOKOVANIE.DBL_ID", "minv_evo_druh_blokacie"},
        {"NASTENKA.ZARADENIE", "nastenka_zaradenie@text"},
        {"OPERACIE.DRUH_SADZBY", "dph_sadzby"},
        {"OPERACIE.KATEGORIA", "kat_oper"},
        {"OPERACIE.KATEGORIA_DO_32017", "kat_oper"},
        {"OPERACIE.TYP", "operacie"},
        {"OV.KOD_PODANIA_CISLO", "ov_kod_podania"},
        {"OV_OSOBY_OV.VZTAH", "ov_osoby_vztah"},
        {"POKLADNA.KATEGORIA", "kat_oper"},
        {"POKLADNA.SPOSOB_VYMOZENIA", "sposob_vymozenia"},
        {"PPRIKAZY.STAV_DOKLADU", "stav_pprikazu"},
        {"PRISLUSENSTVO.UPLATNIT", "prisl_uplatnit"},
        {"PRISLUSENSTVO.VYMOCT_PRE", "vymoct_prislusenstvo"},
        {"PRISLUSENSTVO_TYPY.TYP", "typ_prisl"},
        {"PRISLUSENSTVO_TYPY.VYMOCT_PRE", "vymoct_prislusenstvo"},
        {"REGOB_POZIADAVKY.STAV", "regob_stav"},
        {"RFO_POZIADAVKY.STAV", "rfo_stav"},
        {"RU_KONANIE.TYP", "ru_konanie_typ"},
        {"SABLONY.XML_FORMULAR", "sablony_xml_formular"},
        {"SCB_AMOUNT_UNFREEZE.FREQUENCY", "scb_frequency"},
        {"SCB_BENEFICIARY_ACCOUNTS.DEBT_TYPE", "scb_debt_type"},
        {"SCB_DEBT_FIXED.DEBT_TYPE", "scb_debt_type"},
        {"SCB_DETAILS.BAILIFF_CHANGE", "scb_bailiff_change"},
        {"SCB_DETAILS.CAUSE", "scb_cause"},
        {"SCB_DETAILS.CHANGE", "scb_change"},
        {"SCB_DETAILS.REASON_REVOKE", "scb_reason_revoke"},
        {"SCB_REQUESTS.STAV", "lustracie_stav"},
        {"SCB_REQUESTS.TYP", "scb_type_id"},
        {"SMS.STAV", "sms_stav"},
        {"SOC_POIST.STAV", "soc_poist_stav"},
        {"SOC_POIST_PLATBY_POLOZKY.SPOSOB_ZAUCTOVANIA", "soc_poist_sposob_zauct"},
        {"SOC_POIST_PRIKAZY.DOVOD_ZMENY", "soc_poist_prikazy_dovod_zmeny"},
        {"SOC_POIST_PRIKAZY.POHLADAVKA_TYP", "soc_poist_prikazy_pohladavka_typ"},
        {"SOC_POIST_PRIKAZY.STAV", "soc_poist_prikazy_stav"},
        {"SOC_POIST_PRIKAZY.SUB_VYK_ZRAZOK_ZDROJ_ZRAZANIA", "soc_poist_prikazy_zdroj_zrazania"},
        {"SOC_POIST_PRIKAZY.TYP", "soc_poist_prikazy_typ"},
        {"SOC_POIST_PRIKAZY_OSOBY.TYP_ZASTUPCU", "soc_poist_prikazy_typ_zast"},
        {"SOC_POIST_PRIKAZY_OSOBY.ZRAZKY_VVR_SUHLAS", "logika"},
        {"SOC_POIST_PRIKAZY_POUK.POHL_CAST_TYP", "soc_poist_prikazy_cast_pohladavky"},
        {"SOC_POIST_PRIKAZY_POUK.PRIJEMCA_TYP_SUBJEKTU", "soc_poist_prikazy_ucastnik"},
        {"SOC_POIST_PRIKAZY_PRISL.ISTINA_TYP", "soc_poist_prikazy_istina_typ"},
        {"SOC_POIST_PRIKAZY_PRISL.OBD", "soc_poist_prikazy_obd_typ"},
        {"SOC_POIST_PRIKAZY_PRISL.TYP", "soc_poist_prikazy_cast_pohladavky"},
        {"SPISY.AKTUALIZACIA", "spis_aktual"},
        {"SPISY.PROVIZIA_EXEKUTORA", "vyska_zoe"},
        {"SPISY.STAV_UOZE", "spisy_stav_uoze"},
        {"SPISY.TYP_POHLADAVKY", "typ_pohladavky"},
        {"SPISY.ZNIZIT_ISTINU", "znizit_istinu"},
        {"SPISY_OPR.PRAVNA_FORMA", "pravna_forma"},
        {"SPISY_OPR.VZTAH", "spis_vztah"},
        {"SPISY_POV.PRAVNA_FORMA", "pravna_forma"},
        {"SPISY_POV.VZTAH", "spis_vztah"},
        {"SPISY_POVERENIA.TYP", "spisy_poverenia_typ"},
        {"UCTOVNE_PREDPISY.UCTOVAT_NA_STRANU", "stlpec_uct_pu"},
        {"UCTOVNE_ROKY.TYP_UCTOVNICTVA", "typ_uctovnictva"},
        {"VYKAZ_EXEKUTORA.VERZIA", "vykaz_exekutora_osbb"},
        {"ZVJS.STAV", "zvjs_stav"},
    };
    const std::vector<TIniPolozka>& polozky = text().polozky(QStringLiteral("Stlpce"));
    // ASSERT stops on a size mismatch so the index loop below never reads past either array.
    ASSERT_EQ(polozky.size(), std::size(stlpce));
    // Rows are compared position by position, so a right set of rows in a different order still
    // fails.
    for (size_t i = 0; i < polozky.size(); ++i) {
        EXPECT_EQ(polozky[i].Kluc, u8(stlpce[i].first));
        EXPECT_EQ(polozky[i].Hodnota, u8(stlpce[i].second)) << stlpce[i].first;
        // Every key names a column of the model and every list named is in the text.
        const QStringList casti = polozky[i].Kluc.split(u'.');
        // A key must split on '.' into exactly two parts; a key with no dot or with two dots fails
        // here.
        ASSERT_EQ(casti.size(), 2);
        const int t = indexTabulky(casti[0]);
        ASSERT_GE(t, 0) << stlpce[i].first;
        // The column name is looked up in the model table found above; IndexStlpca returns a
        // negative value for a name it does not know.
        EXPECT_GE(IndexStlpca(t, casti[1].toStdString()), 0) << stlpce[i].first;
        // A bound list must exist as a section; the PonukyText tests below show that binding to a
        // missing section still succeeds, so this check is what catches such a row in the built-in
        // text.
        EXPECT_TRUE(text().maSekciu(polozky[i].Hodnota)) << stlpce[i].second;
    }
}

TEST_F(Ponuky, ZoznamyMajuSvojeRiadky)
{
    // Each entry is "name (rows), " in name order; names may end in "@text" and the numbers give
    // the expected row count of each list.
    const QString zoznamy =
        u8("adresar_ext_data_zdroj (5), adresar_kontakty_typ (14), adresar_navstevy_typ (2), "
           "ardaco_outbox_formular (20), ardaco_outbox_stav (6), ciselniky (6), clenenie_plat (2), "
           "cre_ex_op (3), cre_inv_ex_stav (4), cre_inv_stav (4), cre_lust_stav (7), cre_stav (4), cre_typ (3), "
           "cre_verzia (2), dipzsr_sposob_blokacie (2), dokumenty_generovanie_akcia (3), dosla_posta_typ (6), "
           "dph_nastavenia (13), dph_sadzby (3), dph_sadzby2 (3), dph_smer_skr (2), dph_typ_skratka (2), "
           "email_outbox_stav (6), f_dph_sadzba (3), f_dph_smer (3), f_dph_typ (3), f_stav_faktury (3), "
           "f_stav_udennik (3), hb_export_pp_format (13), hl_kniha (3), import_vypisov (16), "
           "info_sposob_vyp (2), info_sposob_vyp_nastavenia (3), jazyk (4), kat_oper (14), kataster_lv_typ (5), "
           "kataster_stav (5), konkurzy_dodavatel (4), konkurzy_relevancia (5), kontrolny_kod_operacie (4), "
           "logika (2), lustracie_stav (7), lustracie_typ (1), mesiace (12), minv_dsc_blokovanie_uso_de (4), "
           "minv_dsc_stav (6), minv_evo_druh_blokacie (2), minv_evo_stav (6), nastenka_zaradenie (26), "
           "nastenka_zaradenie@text (26), obrat_predvaha (2), operacie (2), ov_kod_podania (27), "
           "ov_osoby_vztah (18), platba_opr_cle (2), platba_pov_cle (4), platnost_uroku (2), podharok_sort (3), "
           "podpispeciatka (3), poznamka_akcia (4), pravna_forma (4), pravna_forma_skratka (4), "
           "prilohy_import (5), prisl_uplatnit (3), priz_dph_typ (3), regob_stav (3), replik_konanie_typ (8), "
           "replik_konanie_typ_spravcu (2), replik_oznam_konanie_typ (8), replik_oznam_typ (2), rfo_stav (4), "
           "ru_konanie_typ (5), sablony_adresat (14), sablony_akcie_akcia (2), sablony_email_prilohy_typy (4), "
           "sablony_kategorie_akcia (2), sablony_upvs_prilohy_typy (4), sablony_xml_formular (1), "
           "saldo_filter (3), saldo_ucto (2), scb_account_order_execution (2), scb_bailiff_change (3), "
           "scb_cause (5), scb_change (4), scb_debt_type (4), scb_frequency (2), scb_generovanie_akcia (3), "
           "scb_povinny_pridat (3), scb_priorita (3), scb_reason_revoke (4), scb_trovy_exekutora_pocitat (5), "
           "scb_typ (2), scb_type_id (12), scb_type_id_skratka (11), scb_unblock (2), smer_dph (2), "
           "sms_stav (5), soc_poist_prikazy_cast_pohladavky (13), soc_poist_prikazy_dovod_zmeny (3), "
           "soc_poist_prikazy_istina_typ (7), soc_poist_prikazy_obd_typ (6), "
           "soc_poist_prikazy_pohladavka_typ (6), soc_poist_prikazy_stav (4), soc_poist_prikazy_typ (5), "
           "soc_poist_prikazy_typ_zast (3), soc_poist_prikazy_ucastnik (5), "
           "soc_poist_prikazy_zdroj_zrazania (5), soc_poist_sposob_zauct (3), soc_poist_stav (6), "
           "spis_aktual (3), spis_info_vyp (3), spis_lehota (2), spis_vztah (11), spisy_poverenia_typ (5), "
           "spisy_poverenia_typ2 (5), spisy_stav_uoze (3), spisy_zobrazit_suvisiace (3), sposob_vymozenia (7), "
           "stav_ardaco_msg (5), stav_email_msg (5), stav_homebank (4), stav_pprikazu (3), stav_spisu (3), "
           "stlpec_uct_ju (3), stlpec_uct_pu (3), tlac_registra (6), trovy_ex_fakturovat (2), typ_dokladu (6), "
           "typ_dph (3), typ_faktury (5), typ_faktury2 (5), typ_pohladavky (4), typ_prisl (17), "
           "typ_uctovnictva (3), typ_uctu (3), typ_uroku (5), uct_na_strane (4), uctovny_rok (1), "
           "uplatnit_dph (3), upvs_approval_status (3), upvs_edesk_status (6), upvs_edesk_status@text (6), "
           "upvs_identity_status (2), upvs_identity_status@text (2), upvs_identity_type (4), "
           "upvs_identity_type@text (4), upvs_message_subject_format (13), upvs_message_type (21), "
           "upvs_podpis (2), upvs_takeover_status (4), uroky2 (3), uroky_druh (5), vszp_import_ss (3), "
           "vykaz_exekutora_osbb (6), vymoct_prislusenstvo (4), vyska_zoe (2), vztah_k_dani (3), "
           "zadavanie_sum (3), zakazat_ep (2), zalohy_stav (4), zdan_obdobie (2), znizenie_istiny (2), "
           "znizit_istinu (4), zrsr_stav (4), zse_opis_skutocnosti (12), zse_trovy_exekutora_metoda (3), "
           "zverejnenie_ov_proposal_method (4), zvjs_stav (3), ");
    // Captures the name and the count of each entry; '@' is in the character class so names such
    // as upvs_edesk_status@text match whole.
    static const QRegularExpression polozka(QStringLiteral("([a-z0-9_@]+) \\((\\d+)\\)"));
    // Starts with "Stlpce" because that section comes first in text().sekcie(); the lists follow
    // in the order parsed.
    QStringList sekcie{QStringLiteral("Stlpce")};
    int spolu = 0;
    for (const QRegularExpressionMatch& m : polozka.globalMatch(zoznamy)) {
        const QString nazov = m.captured(1);
        const int pocet = m.captured(2).toInt();
        sekcie.append(nazov);
        spolu += pocet;
        // Row counts come from TIniText::polozky, so a list with a missing, extra or duplicate row
        // changes the count.
        EXPECT_EQ(text().polozky(nazov).size(), size_t(pocet)) << nazov.toStdString();
    }
    // 168 lists plus [Stlpce]; a typo in the literal that breaks the pattern lowers this count
    // instead of passing silently.
    EXPECT_EQ(sekcie.size(), 169);
    // The sum of all counts in the literal, checked against a fixed total so an edited count is
    // noticed.
    EXPECT_EQ(spolu, 866);
    EXPECT_EQ(text().sekcie(), sekcie); // no other section, lists in name order

    // Half of the lists are bound to columns, the others are only carried along.
    QSet<QString> viazane;
    // A set keeps each bound list once: pravna_forma is named by ADRESAR, SPISY_OPR and SPISY_POV
    // but counts once, giving 84 distinct lists of the 168.
    for (const TIniPolozka& p : text().polozky(QStringLiteral("Stlpce"))) viazane.insert(p.Hodnota);
    EXPECT_EQ(viazane.size(), 84);
}

TEST_F(Ponuky, ZoznamyVypisaneCele)
{
    // Whole lists in text order; the two upvs_edesk_status entries show a word list holding the
    // same texts as its numbered twin, under word keys.
    const std::pair<const char*, const char*> zoznamy[] = {
        {"spis_vztah", "1=povinný; 2=oprávnený; 3=zákonný zástupca; 4=predchádzajúci právny zástupca; "
                       "5=manžel/manželka; 6=druh/družka; 7=syn/dcéra; 8=iný - nešpecifikovaný; 9=opatrovník; "
                       "10=poručník; 11=štatutár"},
        {"spis_aktual", "1=neaktualizovaný; 2=čiastočne aktualizovaný; 3=aktualizovaný"},
        {"sms_stav", "-2=chybný záznam; 0=rozpracovaný; 2=pripravený na odoslanie; 3=odoslaný; 4=čaká na odoslanie"},
        {"ardaco_outbox_stav", "-2=chybný záznam; 0=rozpracované; 1=pripravené na podpis; 2=pripravené na odoslanie; "
                               "3=odoslané do ÚPVS; 4=čaká na odoslanie do ÚPVS"},
        {"email_outbox_stav", "-2=chybný záznam; 0=rozpracovaný; 1=pripravený na podpis; 2=pripravený na odoslanie; "
                              "3=odoslaný; 4=čaká na odoslanie"},
        {"adresar_navstevy_typ", "1=návšteva úradu; 2=telefonát"},
        {"upvs_message_type",
         "1=Doručenka; 2=Doručenka - kópia; 3=Rozhodnutie; 4=Oznámenie; 5=Informácia o prijatí ÚPVS; "
         "6=Overenie podpisu; 7=Podanie; 8=Informácia o nedoručení správy; 9=Chybové hlásenie; 10=EDesk HTML správa; "
         "11=Informácia; 12=Podanie - samostatné prílohy; 13=Potvrdenie o prijatí správy na ÚPVS; "
         "14=Príkaz na úhradu SEPA; 15=Informácia o úhrade SEPA; 16=Informácia o úhrade; 17=Pokyn na úhradu; "
         "18=Informácia o nedoručení správy z dôvodu zmeny stavu schránky na neaktívnu; "
         "19=Informácia o zmene v doručovaní pre doručovanú správu; 20=Vloženie záznamu do MDURZ prebehlo úspešne; "
         "21=Dokumenty zverejnené na CUET"},
        {"logika", "0=Nie; 1=Áno"},
        {"pravna_forma", "0=súkromná osoba - nepodnikateľ; 1=fyzická osoba - podnikateľ; 2=právnická osoba; 3=štát"},
        {"upvs_edesk_status", "1=aktívna; 2=vytvorená; 3=vymazaná; 4=doručovateľná; 5=vypnutá; 6=neexistujúca"},
        {"upvs_edesk_status@text", "ACTIVE=aktívna; CREATED=vytvorená; DELETED=vymazaná; DELIVERABLE=doručovateľná; "
                                   "DISABLED=vypnutá; NONEXISTENT=neexistujúca"},
    };
    // The whole list is joined and compared as one string, so any change in order, key, text or
    // number of rows fails.
    for (const auto& [nazov, obsah] : zoznamy)
        EXPECT_EQ(riadky(text().polozky(QString::fromLatin1(nazov))), u8(obsah)) << nazov;
}

// Each row can be found: keys are numbers as they print (or words in a word list), each at most once,
// each with a text; a word list says the same as its numbered twin.
TEST_F(Ponuky, KazdyRiadokSaDaNajst)
{
    // A word key is an upper-case letter followed by upper-case letters or underscores, as in
    // ACTIVE or NONEXISTENT.
    static const QRegularExpression slovo(QStringLiteral("^[A-Z][A-Z_]*$"));
    for (const QString& nazov : text().sekcie()) {
        // [Stlpce] is skipped because its keys are TABLE.COLUMN pairs, not codes.
        if (nazov == QLatin1String("Stlpce")) continue;
        const bool slovny = nazov.endsWith(QLatin1String("@text"));
        QSet<QString> kluce;
        QStringList texty;
        for (const TIniPolozka& p : text().polozky(nazov)) {
            // A key counts as a number only if it prints back unchanged: "3" passes, while "03"
            // (prints as "3"), "-0" (prints as "0") and "x" (toLongLong fails and gives 0, printed
            // "0") all fail.
            const bool cislo = QString::number(p.Kluc.toLongLong()) == p.Kluc;
            EXPECT_TRUE(slovny ? slovo.match(p.Kluc).hasMatch() : cislo)
                << nazov.toStdString() << " " << p.Kluc.toStdString();
            // Keys are compared in upper case, so "active" and "ACTIVE" in one list would count as
            // the same key.
            EXPECT_FALSE(kluce.contains(p.Kluc.toUpper())) << nazov.toStdString() << " " << p.Kluc.toStdString();
            EXPECT_FALSE(p.Hodnota.isEmpty()) << nazov.toStdString() << " " << p.Kluc.toStdString();
            kluce.insert(p.Kluc.toUpper());
            texty.append(p.Hodnota);
        }
        // Only "@text" lists have a twin; numbered lists end their checks here.
        if (!slovny) continue;
        QStringList dvojca;
        // chopped(5) drops the five characters of "@text", e.g. upvs_edesk_status@text gives
        // upvs_edesk_status; the texts must match in count and order.
        for (const TIniPolozka& p : text().polozky(nazov.chopped(5))) dvojca.append(p.Hodnota);
        EXPECT_EQ(texty, dvojca) << nazov.toStdString();
    }
}

// ---- lookups over the built-in text ----

struct PripadTextu {
    // The list name as passed to the lookup, in whatever case the case needs.
    const char* zaradenie;
    // The stored value in any QVariant type; an invalid QVariant stands for a null cell.
    QVariant hodnota;
    // The expected result, where "" means the lookup found no text.
    const char* text;
};

TEST_F(Ponuky, TextPonuky)
{
    // The first five rows find "odoslaný" or "chybný záznam" from an integer, a padded string, a
    // plain string and the double 3.0, so the value is trimmed and read as a number before lookup;
    // a blank string finds nothing.
    const PripadTextu pripady[] = {
        {"sms_stav", qint64(3), "odoslaný"},
        {"sms_stav", -2, "chybný záznam"},
        {"sms_stav", QStringLiteral(" 3 "), "odoslaný"}, // blanks around a code in a text column
        {"sms_stav", QStringLiteral("-2"), "chybný záznam"},
        {"sms_stav", 3.0, "odoslaný"},
        {"sms_stav", qint64(1), ""}, // a code the list does not hold
        {"SMS_STAV", 3, "odoslaný"}, // list names ignore case
        {"logika", 0, "Nie"},
        {"logika", QVariant(), ""}, // Null is not 0
        {"logika", QStringLiteral("   "), ""},
        {"upvs_edesk_status@text", QStringLiteral("ACTIVE"), "aktívna"},
        {"upvs_edesk_status@text", QStringLiteral(" deliverable "), "doručovateľná"},
        {"upvs_edesk_status@text", QStringLiteral("Disabled"), "vypnutá"},
        {"upvs_edesk_status@text", QStringLiteral("UNKNOWN"), ""},
        {"upvs_edesk_status", QStringLiteral("ACTIVE"), ""},
        {"", 3, ""},
        {"nijaky_zoznam", 3, ""},
        {"Stlpce", QStringLiteral("sms.stav"), "sms_stav"}, // any section is looked up the same way
    };
    // TextPonuky is the free lookup over the built-in set, taking a list name and a stored value
    // of any type.
    for (const PripadTextu& p : pripady)
        EXPECT_EQ(TextPonuky(u8(p.zaradenie), p.hodnota), u8(p.text))
            << p.zaradenie << " " << p.hodnota.toString().toStdString();
    // TextKodu takes an integer code directly instead of a QVariant.
    EXPECT_EQ(TextKodu(QStringLiteral("spis_vztah"), 11), u8("štatutár"));
    // Code 1 is not in sms_stav, so the result is empty.
    EXPECT_EQ(TextKodu(QStringLiteral("sms_stav"), 1), QString());
}

TEST_F(Ponuky, TextKoduAleboHodnota)
{
    // Unlike TextPonuky, a value with no text comes back as its own text: code 1 gives "1", the
    // word "osobne" stays as it is, and 7.5 is printed in the locale's form as "7,5".
    const PripadTextu pripady[] = {
        {"sms_stav", qint64(3), "odoslaný"},
        {"sms_stav", qint64(1), "1"}, // no text: the value as text
        {"adresar_navstevy_typ", QStringLiteral("2"), "telefonát"},
        {"adresar_navstevy_typ", QStringLiteral(" 2 "), "telefonát"},
        {"adresar_navstevy_typ", 2.0, "telefonát"},
        {"adresar_navstevy_typ", 7.5, "7,5"}, // numbers in the locale's form
        {"adresar_navstevy_typ", QStringLiteral("osobne"), "osobne"},
        {"nijaky_zoznam", qint64(5), "5"},
    };
    for (const PripadTextu& p : pripady) {
        const QVariant v = TextKoduAleboHodnota(u8(p.zaradenie), p.hodnota);
        // Every case here yields a QString variant, whatever type the input had.
        EXPECT_EQ(v.typeId(), QMetaType::QString) << p.zaradenie;
        EXPECT_EQ(v.toString(), u8(p.text)) << p.zaradenie << " " << p.hodnota.toString().toStdString();
    }
    // A null value stays null (an invalid QVariant) instead of becoming an empty string.
    EXPECT_FALSE(TextKoduAleboHodnota(QStringLiteral("logika"), QVariant()).isValid());
}

TEST_F(Ponuky, ZaradenieStlpcaAMaxDlzkaPonuky)
{
    // Table and column names are matched ignoring case, and the result is the [Stlpce] value as
    // written, "@text" suffix included.
    EXPECT_EQ(ZaradenieStlpca(QStringLiteral("SMS"), QStringLiteral("STAV")), u8("sms_stav"));
    EXPECT_EQ(ZaradenieStlpca(QStringLiteral("sms"), QStringLiteral("Stav")), u8("sms_stav"));
    EXPECT_EQ(ZaradenieStlpca(QStringLiteral("NASTENKA"), QStringLiteral("ZARADENIE")), u8("nastenka_zaradenie@text"));
    EXPECT_EQ(ZaradenieStlpca(QStringLiteral("SMS"), QStringLiteral("SPRAVA")), QString());
    // An empty table name finds no binding even when the column name exists in some table.
    EXPECT_EQ(ZaradenieStlpca(QString(), QStringLiteral("STAV")), QString());
    // The length of the longest text: code 18 of upvs_message_type has eleven words with 63
    // letters and 10 spaces, 73 in all.
    EXPECT_EQ(MaxDlzkaPonuky(QStringLiteral("upvs_message_type")), 73);
    // Both texts, "Nie" and "Áno", are 3 characters long.
    EXPECT_EQ(MaxDlzkaPonuky(QStringLiteral("logika")), 3);
    // "pripravený na odoslanie" has 10 + 2 + 9 letters and 2 spaces, 23 in all.
    EXPECT_EQ(MaxDlzkaPonuky(QStringLiteral("sms_stav")), 23);
    // An empty name and an unknown list both give 0.
    EXPECT_EQ(MaxDlzkaPonuky(QString()), 0);
    EXPECT_EQ(MaxDlzkaPonuky(QStringLiteral("nijaky_zoznam")), 0);
}

// ---- the rules over a given text ----

TEST(PonukyText, PrazdneTextyChybajuAPrvyKlucVyhrava)
{
    // z holds a duplicate key 1, a key 2 first with an empty text and then with a text, a padded
    // word key " x " and the keys "03" and "-0"; [prazdny] holds only an empty text.
    const TPonuky ponuky(
        TIniText(QByteArray("[Stlpce]\r\nT.A=z\r\nT.B=\r\n"
                            "[z]\r\n1=jeden\r\n2=\r\n1=iný\r\n2=dva\r\n03=tri\r\n x = iks \r\n-0=nula\r\n"
                            "[prazdny]\r\n5=\r\n")));
    EXPECT_EQ(ponuky.zaradenieStlpca(QStringLiteral("T"), QStringLiteral("A")), u8("z"));
    // T.B has an empty value, so the column counts as not bound.
    EXPECT_EQ(ponuky.zaradenieStlpca(QStringLiteral("T"), QStringLiteral("B")), QString());
    // The first "1" wins; the later "1=iný" is never returned.
    EXPECT_EQ(ponuky.textKodu(QStringLiteral("z"), 1), u8("jeden"));
    // The first "2" wins even though its text is empty, so the later "2=dva" is not found either.
    EXPECT_EQ(ponuky.textKodu(QStringLiteral("z"), 2), QString()); // the first "2" has no text
    // Numbers are looked up as they print: "03" is found only by the text "03", "-0" never by 0.
    EXPECT_EQ(ponuky.textKodu(QStringLiteral("z"), 3), QString());
    EXPECT_EQ(ponuky.textPonuky(QStringLiteral("z"), QStringLiteral("03")), u8("tri"));
    EXPECT_EQ(ponuky.textKodu(QStringLiteral("z"), 0), QString());
    // Both key and text of " x = iks " are trimmed, and "X" finds the key "x" ignoring case.
    EXPECT_EQ(ponuky.textPonuky(QStringLiteral("z"), QStringLiteral("X")), u8("iks"));
    // The longest text in z is "jeden" with 5 characters; the losing "iný" and "dva" are shorter
    // and do not change the result.
    EXPECT_EQ(ponuky.maxDlzkaPonuky(QStringLiteral("z")), 5);
    // A list whose only row has an empty text counts as having no texts, giving 0.
    EXPECT_EQ(ponuky.maxDlzkaPonuky(QStringLiteral("prazdny")), 0);
}

TEST(PonukyText, BezTextuSaNicNeviaze)
{
    // An empty TIniText has no [Stlpce], so no column can be bound.
    const TPonuky ponuky{TIniText()};
    TTabulka t("STAV", TFieldType::ftLargeint, {qint64(3)});
    // Binding fails and returns false, and the field keeps no text handler.
    EXPECT_FALSE(PripojTextPonuky(*t.pole, QStringLiteral("SMS"), ponuky));
    EXPECT_FALSE(bool(t.pole->OnGetText));
    EXPECT_EQ(ponuky.textKodu(QStringLiteral("sms_stav"), 3), QString());
    // With no text, the fallback prints the stored value, so qint64(3) gives "3".
    EXPECT_EQ(ponuky.textKoduAleboHodnota(QStringLiteral("sms_stav"), qint64(3)).toString(), u8("3"));
}

TEST(PonukyText, ZoznamBezSekcieViazeAUkazujeUlozeneHodnoty)
{
    // SMS.STAV is bound to a list named chyba that has no section.
    const TPonuky ponuky(TIniText(QByteArray("[Stlpce]\r\nSMS.STAV=chyba\r\n")));
    TTabulka t("STAV", TFieldType::ftLargeint, {qint64(3)});
    // Binding still succeeds, since the [Stlpce] row alone decides it.
    ASSERT_TRUE(PripojTextPonuky(*t.pole, QStringLiteral("SMS"), ponuky));
    // No text is found, so the display shows the stored value.
    EXPECT_EQ(t.pole->DisplayTextAt(0), u8("3"));
}

// ---- fields bound to their lists ----

TEST_F(Ponuky, KodovanePoleUkazujeTextyLenNaZobrazenie)
{
    // Five rows: a code with a text, a code without one, a null cell, a negative code and zero.
    TTabulka t("STAV", TFieldType::ftLargeint, {qint64(3), qint64(1), QVariant(), qint64(-2), qint64(0)});
    // The two-argument form binds against the built-in set.
    ASSERT_TRUE(PripojTextPonuky(*t.pole, QStringLiteral("SMS")));
    // target returns a null pointer unless the stored handler is a TViewerTextPonuky.
    const TViewerTextPonuky* handler = t.pole->OnGetText.target<TViewerTextPonuky>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Zaradenie(), u8("sms_stav"));
    // Display shows texts; code 1 has none and shows "1", the null cell shows "", and 0 shows its
    // text, so zero is not treated as null.
    const char* const zobrazene[] = {"odoslaný", "1", "", "chybný záznam", "rozpracovaný"};
    // Edit text keeps the stored codes, so the texts are only for display.
    const char* const upravovane[] = {"3", "1", "", "-2", "0"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(t.pole->DisplayTextAt(r), u8(zobrazene[r])) << r;
        EXPECT_EQ(t.pole->EditTextAt(r), u8(upravovane[r])) << r;
    }
}

TEST_F(Ponuky, TextovePoliaNajduSlovaAVymazaneKody)
{
    // UPVS_EDESK_STATUS is bound to a word list; the values test padding, mixed case, an unknown
    // word and a null cell.
    TTabulka slova("UPVS_EDESK_STATUS", TFieldType::ftWideString,
                   {QStringLiteral(" active "), QStringLiteral("Disabled"), QStringLiteral("UNKNOWN"), QString()});
    // The column's [Stlpce] row names upvs_edesk_status@text, so stored words are looked up by
    // key.
    ASSERT_TRUE(PripojTextPonuky(*slova.pole, QStringLiteral("ARDACO_EDESK_INFO")));
    const char* const zobrazene[] = {"aktívna", "vypnutá", "UNKNOWN", ""};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(slova.pole->DisplayTextAt(r), u8(zobrazene[r])) << r;
    // Edit text keeps the value untrimmed, padding included.
    EXPECT_EQ(slova.pole->EditTextAt(0), u8(" active "));

    // A text column bound to the numbered list logika; " 1 " is trimmed before it is read as a
    // number, so it still finds its text.
    TTabulka suhlas("ZRAZKY_VVR_SUHLAS", TFieldType::ftWideString, {QStringLiteral(" 1 "), QStringLiteral("0")});
    ASSERT_TRUE(PripojTextPonuky(*suhlas.pole, QStringLiteral("SOC_POIST_PRIKAZY_OSOBY")));
    EXPECT_EQ(suhlas.pole->DisplayTextAt(0), u8("Áno"));
    EXPECT_EQ(suhlas.pole->DisplayTextAt(1), u8("Nie"));
    EXPECT_EQ(suhlas.pole->EditTextAt(0), u8(" 1 "));
}

TEST_F(Ponuky, NeviazanyStlpecSiNechaZobrazenie)
{
    // SMS.SPRAVA and DOKUMENTY.STAV have no [Stlpce] row, and an empty table name never binds.
    const std::pair<const char*, const char*> nepriviazane[] = {{"SMS", "SPRAVA"}, {"DOKUMENTY", "STAV"}, {"", "STAV"}};
    for (const auto& [tabulka, stlpec] : nepriviazane) {
        // The field takes the column's name, so only the table argument differs between what binds
        // and what does not.
        TTabulka t(stlpec, TFieldType::ftLargeint, {qint64(3)});
        EXPECT_FALSE(PripojTextPonuky(*t.pole, QString::fromLatin1(tabulka))) << tabulka << "." << stlpec;
        EXPECT_FALSE(bool(t.pole->OnGetText));
        // With no handler the field shows its stored value unchanged.
        EXPECT_EQ(t.pole->DisplayTextAt(0), u8("3"));
    }
}

} // namespace

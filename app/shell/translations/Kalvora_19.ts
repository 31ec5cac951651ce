<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Aantal: %1	Diensten: %2	Diensten+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Verwijderen:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Herberekenen:   %1</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Totaal: %1</translation>
    </message>
    <message>
        <source>  [PT Dependency(*)]</source>
        <translation>  [PT-afhankelijkheid(*)]</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 gemarkeerde object(en)</translation>
    </message>
    <message>
        <source> (plantype independent)</source>
        <translation> (onafhankelijk van plantype)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Geen TabCon-stuurprogramma gevonden ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Geen tablet aangesloten ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Geen WinTab32-stuurprogramma gevonden ...</translation>
    </message>
    <message>
        <source> [%1 items selected]</source>
        <translation> [%1 items geselecteerd]</translation>
    </message>
    <message>
        <source> ver.</source>
        <translation> versie</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! LET OP LET OP LET OP !!&#13;
&#13;
U hebt een achtergrondafbeeldingsbestand gemarkeerd. &#13;
&#13;
Weet u zeker dat u dit afbeeldingsbestand uit de achtergrond wilt verwijderen?</translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [inbegrepen]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [niet inbegr.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" is geen plantype van deze klant: voer een plantype van 0 tot 4 in dat de klant gebruikt.</translation>
    </message>
    <message>
        <source>"No work" days</source>
        <translation>"Geen werk"-dagen</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation>% tijdsverschil tussen inrichtingsniveaus.</translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Druk op Ja om verder te gaan met het bijwerken van rapporten, of op Ja op alles om alle fouten te negeren</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (geen tijd)</translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Geschatte tijd: %2    Resterende tijd: %3</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sec.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sec.)      Geschatte totale tijd:  %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  afdelingen</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  werkplannen</translation>
    </message>
    <message>
        <source>%1 %2  (%3/sek.)</source>
        <translation>%1 %2  (%3/sec.)</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Aantal: %2 Tijd: %3)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 vrije-tekstdeel/-delen gevonden en verwijderd.</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inactieve gebruiker(s) gevonden en verwerkt.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 notitiedeel/-delen gevonden en verwijderd.</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inactief]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Vergrendeld]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Nieuw]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 bytes ontvangen van %2</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 afdeling(en) gecorrigeerd</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 uur per week&#13;
(Systeemopties)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 niveau(s) behielden hun index: die wordt al in hun lijst gebruikt.</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² per uur</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/uur</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1, Period %2</source>
        <translation>%1, periode %2</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/uur</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (ongewijzigd)</translation>
    </message>
    <message>
        <source>%1: %2 sums %3 %4</source>
        <translation>%1: %2 sommen %3 %4</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' is geen geldig getal</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' is onbekend</translation>
    </message>
    <message>
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Datum&#13;
%2: Tijd&#13;
%3: Naam</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantype %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>Af&amp;breken</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Over ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Toegangsniveaus...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Actief plantype</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Toevoegen  ...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Alle rondes</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>Niveauwijzigingen &amp;toestaan</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Toewij&amp;zing ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Gemiddelde dagelijkse tijd/kosten</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basismodellen ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>B&amp;asissets ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Oppervlakken berekenen</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Ka&amp;lenderdefinities ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Plafond</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>Klantendatabase &amp;wisselen ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>&amp;Wachtwoord wijzigen ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Klant</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>Map &amp;klantendatabase ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Deens</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Gegevens</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>Gegevenseigens&amp;chappen</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Database- en systeemopties ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>Standaardopt&amp;ies</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>A&amp;fdelingen</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Tekeningmodus</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Gekozen laag/lagen &amp;in-/uitschakelen</translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Eindberekening ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Exporteren ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Voltijdequivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Bestanden</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>&amp;Zoeken ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Vloer</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formules ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Kader aan/uit</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Frans</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>Frequentie&amp;profielen</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>Frequentie&amp;profielen ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>D&amp;uits</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heapstatus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Uren</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Ne&amp;geren</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instructies ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventaris</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Selectie omk&amp;eren</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investeringen ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>Niveau &amp;vergrendelen / ontgrendelen</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Aanmelden als andere gebruiker ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Handleiding (uitgebreide gebruikershandleiding) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materialen ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Methoden ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Volgende ruimte</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Noors</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Objectsets ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objecten ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opties ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Buitentaken</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panmodus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>Periode&amp;definities ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pe&amp;rsoneel</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugees</translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>Vo&amp;rige ruimte</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Af&amp;drukken ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Scherm &amp;afdrukken</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmamap ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Kwal&amp;iteitscontrole</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>&amp;Kwaliteitsprofielen</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>&amp;Kwaliteitsprofielen ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Herberekenen ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Externe gast</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Vervangen...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Rapportgenerator ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Kalibratie herstelle&amp;n</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Vast pu&amp;nt herstellen</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultaatvelden ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>Standaardwaarden &amp;ophalen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Ruimtegroepen</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Ruimtegroepen ...</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Ruimte-i&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Selectiemodus</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>&amp;E-mail verzenden ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>&amp;Serviceprofielen</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>&amp;Serviceprofielen ...</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Kalibra&amp;tie instellen</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Vast punt ze&amp;tten</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Meerdere rondes</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Bladen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Oppervlak&amp;te aftrekken</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>&amp;Aanvullende taken</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Zweeds</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;Systeemopties ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>&amp;Tijdtabel</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Gebruikersbeheer ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Map ge&amp;bruikersdatabase ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wand</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Weekplanning ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoommodus</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' is geen geldige datum en tijd</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is geen geldige decimale waarde</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is geen geldige gehele waarde</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Geen schoonmaak'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Periode 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Periode 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Periode 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Schoonmaaktijd /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspectie /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Machine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Overig werk, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Overig werk, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Overig werk, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Buitenwerk /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Kwaliteitsinsp. /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Servicetijd /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Technische tijd /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Raambew. /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) geselecteerde elementen</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) geselecteerde elementen</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Indien aanwezig)  Specifieke werkplan(nen)/afdeling(en)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Indien aanwezig) Specifieke selectie, type 1 - Rapportnaam op rapport wijzigen?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Indien aanwezig) Specifieke selectie, type 2 - Rapportnaam op rapport wijzigen?</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Geen tijd)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Oorspronkelijk gebaseerd op tijd)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Enkele)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Noteren, zoeken, controleren &amp; corrigeren)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 keer per jaar</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 weken</translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 keer per jaar</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 weken</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 keer per jaar</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 weken</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 keer per jaar</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Bladeren voor meer ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standaardgebruiker &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Geen basisset toegewezen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation>&lt;&lt; Geen koppeling &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Geen objectset toegewezen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Bestaat niet &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Het object bestaat niet! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Bladeren voor meer ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Werkoppervlakte  /  werktijd</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Er bestaat al een database met dezelfde naam, probeer een andere naam.</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Er is een nieuwe versie van Kalvora beschikbaar: %1&#13;
&#13;
Wilt u deze nu downloaden?</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Als filter op de getoonde rastergegevens is een specifieke selectie (%1) gekozen.&#13;
Wilt u de tekening tijdelijk naar de gekozen selectie (%2) noemen?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>ALL PERIODS (1-3) - Assign Selected Freqs. to "All Periods"</source>
        <translation>ALLE PERIODEN (1-3) - Geselecteerde freq. toewijzen aan "Alle perioden"</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Over Kalvora</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Toeg.niveaus</translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Slechts één getekende "ruimte" per registratie accepteren.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation>Acceptatiebereik</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Goedgekeurd</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Goedgekeurd zonder inspectie</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Toegangsniveau</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definitie van toegangsniveaus</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Toegangsinfo:</translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informatie over het toegangsniveau van de huidige gebruiker:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Toegang tot online-update:	Niveau 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Uitgevoerd</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Uitgevoerd - geen botsende ID's gevonden.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Volgens de beschrijving van de norm DSF 2451 is het kwaliteitsprofiel
te laag voor het hygiëneniveau van het gekozen hygiënisch ruimtetype.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Volgens de beschrijving van de norm DSF 2451 past het gekozen hygiënisch ruimtetype
beter bij een ander kwaliteitsprofiel.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Actie......</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Geactiveerd</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Actief %1</translation>
    </message>
    <message>
        <source>Active Area</source>
        <translation>Actieve oppervlakte</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Actieve ruimten</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Actieve einddatum</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Actief niveau</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Actieve periode</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Berekening met werkelijke dagen/weken/maanden</translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Huidige periode</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Huidige periode, alternatief programma, id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Huidige periode, alternatief programma, naam</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Huidige periode, gemiddelde dagelijkse kosten, basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Huidige periode, gemiddelde dagelijkse kosten, totaal</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Huidige periode, gemiddelde dagelijkse kosten, trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Huidige periode, gemiddelde dagelijkse tijd, basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Huidige periode, gemiddelde dagelijkse tijd, totaal</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Huidige periode, gemiddelde dagelijkse tijd, trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Huidige periode, normale methode 1, naam</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Huidige periode, normale methode 1, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Huidige periode, normale methode 2, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Huidige periode, normale methode 2, naam</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Huidige periode, programmacode</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Huidige periode, programma, id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Huidige periode, programma, naam</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Huidige periode, grondige methode 1, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Huidige periode, grondige methode 1, naam</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Huidige periode, grondige methode 2, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Huidige periode, grondige methode 2, naam</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Huidige periode, trimmethode 1, naam</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Huidige periode, trimmethode 1, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Huidige periode, trimmethode 2, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Huidige periode, trimmethode 2, naam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Onderliggend niveau toevoegen</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Vrije-tekstregel aan selectie toevoegen</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation>Methoden aan meerdere geselecteerde objecten toevoegen</translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Notitieregel aan selectie toevoegen</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation>Risicopunten toevoegen</translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Filiaal toevoegen</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Gebouwgrp. toevoegen</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Gebouwdeel toevoegen</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Gebouw toevoegen</translation>
    </message>
    <message>
        <source>Add changes to the database.</source>
        <translation>Wijzigingen aan de database toevoegen.</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Land toevoegen</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Klantgrp. toevoegen</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Klantdeel toevoegen</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Klant toevoegen</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Verdieping toevoegen</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Verdiepingsgrp. toevoegen</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Verdiepingsdeel toevoegen</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Vrije tekst toevoegen</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Methode toevoegen</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation>Methoden aan meerdere geselecteerde objecten toevoegen</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Object toevoegen</translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Regio toevoegen</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Ruimte toevoegen</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Ruimtegrp. toevoegen</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Ruimtedeel toevoegen</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Ruimte toevoegen</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Aanvullende info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation>Aanvullende eis</translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Aanvullende eisen</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Beheerhulpmiddelen</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Tabblad adressen zichtbaar?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-afbeelding (*.jpg);;JPEG-afbeelding (*.jpeg);;Bitmaps (*.bmp);;Pictogrammen (*.ico);;Uitgebreide metabestanden (*.emf);;Metabestanden (*.wmf)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation>Alle beschikbare</translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Alle perioden</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alle plantypes</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Volledig toegewezen aan werkplannen.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Al het beschikbare werk</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle gem.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle gegevens gaan verloren, weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>All levels?</source>
        <translation>Alle niveaus?</translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle perioden</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alle plantypes</translation>
    </message>
    <message>
        <source>All selected customers</source>
        <translation>Alle geselecteerde klanten</translation>
    </message>
    <message>
        <source>All selected levels</source>
        <translation>Alle geselecteerde niveaus</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typen</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alle werksoorten</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Toegewezen: %1   Vrij:%2</translation>
    </message>
    <message>
        <source>Alt P3</source>
        <translation>Alt. P3</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
    </message>
    <message>
        <source>Alt. P1</source>
        <translation>Alt. P1</translation>
    </message>
    <message>
        <source>Alt. P2</source>
        <translation>Alt. P2</translation>
    </message>
    <message>
        <source>Alt. Pgm.</source>
        <translation>Alt. prg.</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. of pgm.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Alt. programma</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Alt. programma %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Alt. programmacodes (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Alt. programmacodes (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Alt. programmacodes (P3: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes, Period %1</source>
        <translation>Alt. programmacodes, periode %1</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation>Alternatieve programma's periode 1</translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation>Alternatieve programma's periode 2</translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation>Alternatieve programma's periode 3</translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternatieve naam van SQL-gebruikersdatabase</translation>
    </message>
    <message>
        <source>Alternate program code, period %1</source>
        <translation>Alternatieve programmacode, periode %1</translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternatief id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternatieve naam</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternatieve niveaunamen</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Altijd naar beneden afronden</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Altijd naar beneden afronden (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Altijd naar boven afronden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Amount of days</source>
        <translation>Aantal dagen</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Aantal gebruikt</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Aantal:</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Er is een fout opgetreden bij het verbinden met de gegevensbron, met de melding:
&#13;%1
&#13;Druk op OK om met een andere te verbinden, of op Annuleren om af te sluiten!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Er is een fout opgetreden bij het verbinden met de gegevensbron, met de melding:
&#13;Voor dit verbindingstype is er geen gegevensinterface.
&#13;Druk op OK om met een andere te verbinden, of op Annuleren om af te sluiten!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Er is een fout opgetreden bij het openen van de database:
&#13;
&#13;%1
&#13;
&#13;Druk op OK om met een andere te verbinden, of op Annuleren om af te sluiten!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Tijd voor de laatste bevestiging. Alle gegevens gaan verloren, weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Hoek: %1°</translation>
    </message>
    <message>
        <source>Apply correction to following informations</source>
        <translation>Correctie toepassen op de volgende gegevens</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Wijzigingen toepassen ...</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Weet u zeker dat de instellingen van het hoofdvenster van "Kalvora" hersteld moeten worden?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Weet u zeker dat ALLE vensterinstellingen uit het register verwijderd moeten worden?</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Weet u zeker dat u in ALLE klanten wilt zoeken (en uitvouwen)?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Weet u zeker dat u ALLE klanten wilt uitvouwen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Weet u zeker dat u het plantype van het werkplan wilt wijzigen&#13;
van plantype %1 naar %2</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation>Weet u zeker dat u de geselecteerde frequenties&#13;
naar alle andere frequentieprofielen wilt kopiëren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation>Weet u zeker dat u de geselecteerde tijdgegevens&#13;
naar alle andere tijdkolommen wilt kopiëren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation>Weet u zeker dat u alle geselecteerde&#13;
frequenties wilt verwijderen en op de waarde 0 wilt zetten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation>Weet u zeker dat u alle geselecteerde&#13;
tijd- en/of kostenvelden wilt verwijderen en op de waarde 0 wilt zetten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Weet u zeker dat u de tekeninggegevens (inclusief teksten) van alle gekozen niveaus in de hoofdboom wilt verwijderen?&#13;
De betrokken "ruimten" zijn grijsachtig gemarkeerd op de tekening.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Weet u zeker dat u de op het tabblad Tekening gemarkeerde afbeeldingen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Weet u zeker dat u de teksten van de gekozen object(en) wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this Period Profile?</source>
        <translation>Weet u zeker dat u dit periodeprofiel wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Weet u zeker dat u dit adres wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this calendar?</source>
        <translation>Weet u zeker dat u deze kalender wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation>Weet u zeker dat u dit plafondelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Weet u zeker dat u dit contact wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Weet u zeker dat u dit digitizerprofiel wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Weet u zeker dat u dit vloerelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Weet u zeker dat u deze groep wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Weet u zeker dat u dit inventariselement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Weet u zeker dat u deze methode wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Weet u zeker dat u dit object&#13;
en de gekoppelde elementen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Weet u zeker dat u dit buitenelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Weet u zeker dat u dit toeslagtijdelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Weet u zeker dat u dit ongedefinieerde element wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Weet u zeker dat u dit wandelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Weet u zeker dat u dit raamelement wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Weet u zeker dat u de opties van een andere gebruiker wilt laden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Weet u zeker dat u dit object&#13;
en de gekoppelde elementen wilt verplaatsen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Weet u zeker dat u dit scherm wilt afdrukken?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Weet u zeker dat u de klantendatabase wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Weet u zeker dat u de gebruikersdatabase wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Weet u zeker dat u alle opties naar de standaard wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the displayed years workday values to calendar day values?</source>
        <translation>Weet u zeker dat u de werkdagen van het getoonde jaar wilt herstellen naar de kalenderdagen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Weet u zeker dat u het tekstanker van de gekozen object(en) wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Weet u zeker dat u de werkstatus van alle klantgerelateerde niveaus wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Weet u zeker dat u alle klantgerelateerde niveaus de werkstatus "klaar voor update-import" wilt geven?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Weet u zeker dat u het deurnummer van alle geselecteerde niveaus wilt instellen/overschrijven met de geregistreerde id/index?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Weet u zeker dat u ruimtetekeningen wilt maken &#13;
uit de DXF-laag:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Weet u zeker dat u het gekozen bestand opnieuw wilt laden?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation>Weet u zeker dat u de werksoortkoppeling van alle geselecteerde methoden wilt wijzigen?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Weet u zeker dat u de werksoortkoppeling van alle geselecteerde objecten wilt wijzigen?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Oppervlakte (%1)</translation>
    </message>
    <message>
        <source>Area Planning</source>
        <translation>Oppervlakteplanning</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Oppervlakteplanning / werktoewijzing</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolommen oppervlakte en tijd</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Op oppervlakte gebaseerd</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation>Op oppervlakte gebaseerde rekengegevens, min/m²</translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Op oppervlakte m/tijd</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Oppervlakte bruto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Oppervlaktedetails</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Oppervlakte netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Oppervlakte totaal</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation>Oppervlakteweergave</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Oppervlakte+</translation>
    </message>
    <message>
        <source>Area-/Simple Calc.</source>
        <translation>Oppervlakte-/eenv. berek.</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Op oppervlakte gebaseerde weergave van gegevens.</translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Oppervlaktegebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Oppervlakte/omtrek</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Oppervlakte/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Oppervlakte/prod./gem.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Oppervlakte/productie</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Oppervlakte/productie (gem. dag)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Oppervlakte/werk</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Oppervlakte/werk/gem.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Oppervlakte/werk</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Oppervlakte/werk (gem. dag)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Oppervlakte:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Oppervlaktefactor</translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pijlcursor</translation>
    </message>
    <message>
        <source>Ask on invalid connection</source>
        <translation>Vragen bij ongeldige koppeling</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Toegew. basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Toegew. trim</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Toewijzen</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation>Hygiënisch ruimtetype toewijzen:</translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation>NIR-profiel toewijzen:</translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation>Ruimtegroep toewijzen:</translation>
    </message>
    <message>
        <source>Assign Selected Workplan(s)</source>
        <translation>Geselecteerd(e) werkplan(nen) toewijzen</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Symbool toewijzen</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Toewijzen aan groepering A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Toewijzen aan groepering B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Werk toewijzen</translation>
    </message>
    <message>
        <source>Assign basismodel:</source>
        <translation>Basismodel toewijzen:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Afdeling toewijzen:</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Meerdere symbolen toewijzen...</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Kwaliteitsprofiel toewijzen:</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Geselecteerde 'ruimte(n)' aan het actieve werkplan toewijzen.</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Gekozen raster toewijzen aan de ruimten waarop met het penseel wordt geklikt.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Gekozen symbool aan een ruimte toewijzen</translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Serviceprofiel toewijzen:</translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Toewijzen aan alle object-/werktypen</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Werk toewijzen</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Werkplan toewijzen:</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Toegewezen / gepland werk</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Toegewezen gebouwverdiepingen:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Toegewezen gebouwen:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Toegewezen kostengroepen</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Totale oppervlakte toegewezen ruimten:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Totale omtrek toegewezen ruimten:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Totale hoogte toegewezen ruimten:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Totaal volume toegewezen ruimten:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Totale wandoppervlakte toegewezen ruimten:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Totaal toegewezen:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Toegewezen met tijd:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Toegewezen werk</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Toegewezen werkplannen</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Toegewezen:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Toewijzen</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Toewijzing van "kostengroep %1" aan bepaalde soorten werk (object-/werktype).
Linksklikken om toe te wijzen, rechtsklikken om de toewijzing te verwijderen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Toewijzing van "kostengroep %1" aan bepaalde soorten werk (object-/werktype).&#13;
Linksklikken om toe te wijzen, rechtsklikken om de toewijzing te verwijderen.</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Toewijzing</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Toewijzingsfout!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>Assistent-ID</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Naam assistent</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(en)</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation>Er kunnen maximaal %1 items worden gemarkeerd.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Verificatie:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Automatisch aanmaken</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation>Auto-inspectie</translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosom</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Gevonden autoincrement-indexen</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatic Log-in</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatisch aanmelden:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatisch aanmelden met ingevoerde ID en wachtwoord.&#13;
De standaardgebruikers-ID is 9999, met het aanmeldwachtwoord dat de installatie heeft ingesteld.&#13;
&#13;
(Vergeet niet te activeren!)</translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Overschrijven van een eerder geschreven bestand automatisch accepteren  -  Waarschuwing ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation>Standaardwaarde van de eis automatisch invullen wanneer de inspectie van de ruimte is voltooid.</translation>
    </message>
    <message>
        <source>Automatic generate a name for selected period profile.</source>
        <translation>Automatisch een naam maken voor het geselecteerde periodeprofiel.</translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisch aanmelden geactiveerd...</translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>PDF automatisch in de documentmap van de klant plaatsen, indien aanwezig. Anders in de databasemap.</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Automatisch een deurnr. voorstellen bij het maken.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Automatisch een id voorstellen bij het maken van ruimten.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>'Verwijderen'-acties automatisch accepteren...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>'Slepen en neerzetten'-acties automatisch accepteren...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Automatisch alle gekoppelde methoden ophalen.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Automatisch de 'standaardmethoden' ophalen.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Nieuwe ruimte na de tekening automatisch kiezen</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisering, overig.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisering, overig</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Aanwezig</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gem. dagelijkse tijd</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Gem. berekening</translation>
    </message>
    <message>
        <source>Average Daily Costs</source>
        <translation>Gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Gem. dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Gemiddelde dagelijkse productieoppervlakte</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gemiddelde dagelijkse tijd</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Gemiddelde dagelijkse tijd/kosten</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gemiddelde dagelijkse werkoppervlakte</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Gemiddelde dagelijkse werkoppervlakte, #</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Gemiddelde dagelijkse werkoppervlakte, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Gem. %1/uur</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Gem. %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Gem. actief %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Gem. totaal %1</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Gem. dagelijkse tijd</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Gem. productie</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Wacht op resultaten</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Assen, rasters en hulplijnen</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Aantal back-ups</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Back-upsets</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Basisronde</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodellen</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodel(len)</translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basismodellen</translation>
    </message>
    <message>
        <source>Basis Set</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Kopp. basisset</translation>
    </message>
    <message>
        <source>Basis Sets</source>
        <translation>Basissets</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation>Basismodellen</translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basiswerk</translation>
    </message>
    <message>
        <source>Basis/Shift work</source>
        <translation>Basis-/ploegenwerk</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Op oppervlakte gebaseerde gegevensweergave van het basismodel.</translation>
    </message>
    <message>
        <source>Basismodel conversion file:</source>
        <translation>Conversiebestand basismodellen:</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Objectgebaseerde gegevensweergave van het basismodel.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Eenvoudige gegevensweergave van het basismodel.</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation>Basismodellen</translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation>Basismodellen herberekend.</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudsnelheid</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Omdat de klant een of meer vergrendelde niveaus heeft, wordt de eindberekening meerdere keren uitgevoerd voor een nauwkeurig resultaat.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Erachter</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>De bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Geb.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Geb.D.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Geb.D.+</translation>
    </message>
    <message>
        <source>Blending (fade):</source>
        <translation>Overvloeien (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Overvloeifunctie</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Vet enkel</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Zowel basis- als trimwerk</translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>De raamparameters worden gebruikt in het basismodel&#13;
en in het basismodel voor raambewassing.&#13;
&#13;
Let op: deze parameter beïnvloedt beide berekeningen.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filiaal</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebouw</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Gebouwverdiepingen</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Gebouwgroep</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Gebouw-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Gebouwnaam</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Gebouwdeel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Verdiepingwissels</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Verdiepingwissels (+ omlaag)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Gebouwverdiepingen</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Gebouwgroep</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Gebouwnummer</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Gebouwdeel</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Gebouwwissels</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Gebouwwissels (+ terug)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebouwen</translation>
    </message>
    <message>
        <source>Buildings, floors and rooms</source>
        <translation>Gebouwen, verdiepingen en ruimten</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Maar UITGESCHAKELD op het niveau!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knop</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knop %1</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Controle op actief programma overslaan</translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - assen, rasters en hulplijnen.....</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - koppen van rastertypes</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-tekening</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tekening:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-opties</translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-opties.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-opties</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-opties (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>CEILING</source>
        <translation>PLAFOND</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Berekenings- en tekeningdetails</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Gecumuleerde parameters berekenen...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Gecumuleerde sommen berekenen...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Gecumuleerde sommen berekenen... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Oppervlakken berekenen aan/uit (professioneel / concept)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Schaal berekenen</translation>
    </message>
    <message>
        <source>Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)</source>
        <translation>Alle elementen (inventaris, wand enz.) berekenen als op oppervlakte gebaseerde elementen (grotere oppervlakte = meer tijd)</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Volgende plantype(s) berekenen</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Lengte berekenen: zet het 1e punt ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Lengte berekenen: zet het volgende punt ...</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Niveau berekenen na wijzigen en opslaan.</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Nieuwe schaal berekenen: zet het 1e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Nieuwe schaal berekenen: zet het 2e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Object op oppervlakte berekenen</translation>
    </message>
    <message>
        <source>Calculate objects as area-based time</source>
        <translation>Objecten berekenen als op oppervlakte gebaseerde tijd</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berekening</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Berekening - overig</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Berekening - productie</translation>
    </message>
    <message>
        <source>Calculation data</source>
        <translation>Rekengegevens</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Berekeningsfactor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Berekening van gemeenschappelijke oppervlakte is ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation>Berekeningsopties</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar days</source>
        <translation>Kalenderdagen</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalenders</translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibratie: zet het 1e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibratie: zet het 2e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Het geselecteerde niveau kan niet worden verplaatst. Het heeft dezelfde gebruikers-ID als een ander onder "Nieuw bovenliggend".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan geen bladverwijzing invoegen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan geen back-up van de database maken naar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Kan bestand "%1" niet maken. %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Kan bestand "%1" niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Het bestand kan niet worden geschreven. %1</translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: AAN</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Pla</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>Cei.1</source>
        <translation>Plaf.1</translation>
    </message>
    <message>
        <source>Cei.2</source>
        <translation>Plaf.2</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation>Plafondset</translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Plafond-id</translation>
    </message>
    <message>
        <source>Ceiling method</source>
        <translation>Plafondmethode</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Plafondnaam</translation>
    </message>
    <message>
        <source>Ceiling types &amp; methods, including ceiling based inventory</source>
        <translation>Plafondtypen &amp; methoden, inclusief plafondgebonden inventaris</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Celpositie buiten het blad: %1</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Kleur(en) a&amp;utomatisch wijzigen</translation>
    </message>
    <message>
        <source>Change Connection Info</source>
        <translation>Koppelingsinfo wijzigen</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Klantendatabase wisselen</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>ISO-codes wijzigen</translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Wacht&amp;woord wijzigen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Plantypekoppeling wijzigen (let op)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Positie van de tabbladen wijzigen in...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Stijl van de tabbladen wijzigen in...</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Tijd&amp;notatie wijzigen</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Tijdnotatie wijzigen</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>&amp;Gebruikersdatabase wisselen ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Gebruikersdatabase wisselen</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Gebruikersdatabase wisselen (huidige: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Gebruikersdatabase wisselen (server)  (huidige: %1)</translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Werksoort wijzigen (van geselecteerde objecten)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation>Werksoort wijzigen (bij geselecteerde methoden)</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Locatie van de klantendatabase wijzigen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Wijzigingsmap:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Lettertype wijzigen...</translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Notatie wijzigen</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Onjuiste programmacodes corrigeren?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Namen wijzigen</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Objectrelaties wijzigen</translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Klantendatabase wisselen of een nieuwe maken</translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Weergavemodus wijzigen</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Tekstinfo wijzigen van ruimten die niet onder&#13;
een "specifieke" selectie hieronder vallen.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Gebruikersindex wijzigen</translation>
    </message>
    <message>
        <source>Change the calendar year.</source>
        <translation>Kalenderjaar wijzigen.</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Tijdnotatie wisselen (te wijzigen in de gebruikersinstellingen)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Tijdnotatie wijzigen</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation>Wijzigen in ID</translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Locatie van de gebruikersdatabase wijzigen</translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Waarde wijzigen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Aangebrachte wijzigingen</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Er zijn wijzigingen aangebracht die de totale berekening beïnvloeden.&#13;
Klant herberekenen?</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Oppervlakte(s) van de tekening wijzigen ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Kwaliteit van de tekening wijzigen ...</translation>
    </message>
    <message>
        <source>Changing infos will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Het wijzigen van info heeft invloed op alle klantgerelateerde niveaus!&#13;
Klopt dat?</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>HKEY_CLASSES_ROOT controleren op SQLOLEDB-enumerators</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Unieke indexen controleren</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>"Unieke indexen" van niveaus controleren/corrigeren</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Gegevens controleren...</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Unieke indexen controleren</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Website wordt op updates gecontroleerd.  Even geduld...</translation>
    </message>
    <message>
        <source>Checkmark(s)</source>
        <translation>Vinkje(s)</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation>Vinkje(s) nodig voor acceptatie.</translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation>Vinkjes</translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Kies hoe het invoegen van het element wordt afgehandeld:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation>Omtr.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Omtr.+</translation>
    </message>
    <message>
        <source>Circumf.</source>
        <translation>Omtr.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Op omtrek gebaseerd</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Op omtrek m/tijd</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Schoonm.dagen</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Schoonm.dagen, huid. per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Schoonm.dagen, periode 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Schoonm.dagen, periode 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Schoonm.dagen, periode 3</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Schoonmaak</translation>
    </message>
    <message>
        <source>Cleaning Areal</source>
        <translation>Schoonmaakoppervlakte</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Schoonmaakdagen</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Schoonmaakronde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Schoonmaakdagen</translation>
    </message>
    <message>
        <source>Cleaning technical supplementary percentage</source>
        <translation>Schoonmaaktechnisch toeslagpercentage</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Schoonmaak, technisch, machine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Werkstatus wissen</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Werkstatus wissen (klant en alle onderliggende niveaus)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Werkstatus wissen (incl. onderliggende niveaus)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation>Alle geselecteerde wissen</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Zoekresultaten wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Sluit Kalvora af</translation>
    </message>
    <message>
        <source>Close the form</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Het gekozen digitizerprofiel sluiten</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminuten</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Col width</source>
        <translation>Kolombreedte</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Kolombreedte...</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Kleurtoewijzing (automatisch)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Kleur aan/uit</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Kleurverloop - van gekozen naar onderste item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Kleurverloop - van bovenste naar onderste item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Kleurverloop - van bovenste naar gekozen item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Kleurverloop - van bovenste via gekozen (referentiepunt) naar onderste item</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Kleuren (V/A)</translation>
    </message>
    <message>
        <source>Column count</source>
        <translation>Aantal kolommen</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Aantal kolommen...</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolom(men)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolom(men):</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation>Aantal decimalen</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommagescheiden bestanden (*.csv);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Comment/Link</source>
        <translation>Opmerking/koppeling</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation>Opmerking/notitie</translation>
    </message>
    <message>
        <source>CommentField</source>
        <translation>Opmerkingenveld</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Opmerkingen &amp; notities</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Opmerkingen en notities</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Berekening van gemeenschappelijke oppervlakte</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Gemeenschappelijke oppervlakte wordt berekend op:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Opslaan van de wijzigingen in de eigenschappen bevestigen?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Gekoppelde niveaus:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Verbindingseigenschappen</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Verbinding:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Koppelingen tussen de methoden van het basismodel en de vloer.</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Consultant</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contact %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Contactgegevens</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Contacttypen</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Contactnamen</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Neem contact op met uw productservice en start het programma opnieuw.</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Tabblad contacten zichtbaar?</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Te&amp;kening voortzetten</translation>
    </message>
    <message>
        <source>Convert From File</source>
        <translation>Converteren uit bestand</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Deurnummer kopiëren (en overschrijven)</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopiëren - Gemarkeerde tekst in de PDF-lezer kan naar het klembord worden gekopieerd.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Tekening naar niveau kopiëren</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Methoden kopiëren uit plantype %1</translation>
    </message>
    <message>
        <source>Copy Object Details From Another Basismodel</source>
        <translation>Objectdetails uit een ander basismodel kopiëren</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation>Objectdetails uit dit basismodel kopiëren</translation>
    </message>
    <message>
        <source>Copy Object Details From Workplan</source>
        <translation>Objectdetails uit werkplan kopiëren</translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Plantypes kopiëren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation>Objectdetails van het geselecteerde basismodel naar alle geselecteerde basismodellen kopiëren (in deze weergave).</translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Objectdetails van het geselecteerde werkplan kopiëren naar alle geselecteerde werkplannen (in deze weergave).</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopiëren</translation>
    </message>
    <message>
        <source>Copy following informations</source>
        <translation>Volgende gegevens kopiëren</translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation>Frequenties kopiëren</translation>
    </message>
    <message>
        <source>Copy info to the following plantype(s)</source>
        <translation>Info kopiëren naar de volgende plantype(n)</translation>
    </message>
    <message>
        <source>Copy plantype info</source>
        <translation>Plantype-info kopiëren</translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation>Selectie kopiëren</translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation>Geselecteerde frequenties naar alle andere frequentiekolommen kopiëren</translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Id van geselecteerde niveaus naar (deur)nummer kopiëren</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation>Geselecteerde tijdgegevens naar alle andere tijdkolommen kopiëren</translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation>Selectie naar frequentiekolom kopiëren</translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation>Selectie naar tijdkolom %1 kopiëren</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Bezig met kopiëren</translation>
    </message>
    <message>
        <source>Copying database, this may take several minutes.</source>
        <translation>De database wordt gekopieerd, dit kan enkele minuten duren.</translation>
    </message>
    <message>
        <source>Copying plantype data will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Het kopiëren van plantypegegevens heeft invloed op alle klantgerelateerde niveaus!&#13;
Klopt dat?</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopiëren... (druk op Esc om te annuleren)</translation>
    </message>
    <message>
        <source>Correct info on following plantype(s)</source>
        <translation>Info corrigeren voor de volgende plantype(n)</translation>
    </message>
    <message>
        <source>Correct service info on corrention</source>
        <translation>Service-info corrigeren bij correctie</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Kostendetails</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Kostengroepen</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Kosten per uur voor "kostengroep %1" van de huidige klant</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Kosten per uur voor "kostengroep %1" van de huidige afdeling</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Kosten per uur voor "kostengroep %1" van het huidige werkplan</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kosten, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kosten, totaal</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kosten, trim</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Kosten/uur</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kosten/ronde</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kosten/jaar</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Kosten per 2 weken</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Kosten/2 weken</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Kosten per 3 weken</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Kosten/3 weken</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Kosten per 4 weken</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Kosten/4 weken</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Kosten per schoonmaakdag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Kosten/schoonm.dag</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Kosten per halfjaar</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Kosten/halfjaar</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Kosten per maand</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Kosten/maand</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Kosten per periode</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Kosten/periode</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Kosten per kwartaal</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Kosten/kwartaal</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Kosten per week</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Kosten/week</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Kosten per jaar</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Kosten/jaar</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Kosten, verdeeld over perioden, object- en werksoort</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Kan geen verbinding maken met de webserver bij het zoeken naar updates.&#13;
Schakel het automatisch zoeken naar updates uit in de systeeminstellingen als dit bij elke programmastart gebeurt.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Kan geen verbinding maken met de webserver...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Alle duplicaten tellen</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Duplicaten van geselecteerde unieke ID tellen</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Geteld op dit punt</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Teller:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Een nieuwe database aanmaken</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Map aanmaken</translation>
    </message>
    <message>
        <source>Create new Adress</source>
        <translation>Nieuw adres maken</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Nieuw contact maken</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Nieuw object maken</translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Nieuwe ruimte maken</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Ruimten met tekening maken uit de actieve DXF-laag met "gesloten polylijnen"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Nieuw niveau maken</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Aangemaakt:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Gemaakt: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Ruimten maken uit DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Een nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Klantrecord maken uit standaardgegevens...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Kruiscursor</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Huid. factor</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Huidige DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Huidige DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Huidige oppervlakte</translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Huidige basismodelset:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Huidige verbinding met digitizer:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Huidige datum</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Huidige locatie:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Huidig object</translation>
    </message>
    <message>
        <source>Current selected customer</source>
        <translation>Huidige geselecteerde klant</translation>
    </message>
    <message>
        <source>Current selected level</source>
        <translation>Huidig geselecteerd niveau</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Huidige set:</translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Huidige status</translation>
    </message>
    <message>
        <source>Current userdatabase information:</source>
        <translation>Informatie over de huidige gebruikersdatabase:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Klantgebonden</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Klantcorrectiecentrum</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Klantgroep</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Klant-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Klantopties</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Klantdeel</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Map van de klant.&#13;
&#13;
[Linkerklik] Map openen om de bestanden erin te bekijken.&#13;
[Rechterklik] Map voor de documenten van de klant kiezen.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Klant zoeken</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>De klant mist benodigde koppelingen</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Het informatiebestand van de klantendatabase bestaat niet!</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Klantendatabase:
%1</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Klantgroep</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Klantdeel</translation>
    </message>
    <message>
        <source>Customer related</source>
        <translation>Klantgebonden</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Klantgebonden ISO-codenamen</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Klantgebonden contactnamen</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Klantgerelateerde kosten</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Map met afbeeldingen/foto's van de klant.&#13;
&#13;
[Linkerklik] Map openen om de bestanden erin te bekijken.&#13;
[Rechterklik] Map voor de afbeeldingen/foto's van de klant kiezen.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Kon een bestand niet kopiëren, probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Knippen... (druk op Esc om te annuleren)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>&amp;Tekening</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Neder&amp;lands</translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDAARDINSTELLINGEN</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>VERWIJDEREN</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>ACHTERGRONDAFBEELDINGSBESTAND VERWIJDEREN</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>AFBEELDINGEN VAN DE IN DE HOOFDBOOM GEMARKEERDE NIVEAUS VERWIJDEREN</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-tekening (*.DXF)</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Deense lange datum</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Deense korte datum</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Geselecteerde niveaus donkerder maken zolang het raster aan staat.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databits</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Gegevensherstel</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Gegevensverbinding</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Gegevensverbinding - kies een klantendatabase...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Gegevensverbinding - kies een server...</translation>
    </message>
    <message>
        <source>Data in directory:
&#13;#s#
&#13;
&#13;is from an older version of Kalvora.
&#13;The data will be updated to the required version.
&#13;
&#13;To prevent any errors from occuring, be sure that you have a backup of this data.
&#13;Do not continue before you are sure !!
&#13;
&#13;Kalvora will also try to create a backup,
&#13;The backup will be placed in
&#13;#d#
&#13;
&#13;BUT DO NOT USE THIS AS THE ONLY BACKUP !!
&#13;Brinlow disclaim any responsibility for any data loss
&#13;due to the update. You are doing these on your own responsibility!
&#13;
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</source>
        <translation>De gegevens in de map:
&#13;#s#
&#13;
&#13;zijn afkomstig van een oudere versie van Kalvora.
&#13;De gegevens worden bijgewerkt naar de vereiste versie.
&#13;
&#13;Zorg er om fouten te voorkomen voor dat u een back-up van deze gegevens hebt.
&#13;Ga pas verder als u het zeker weet !!
&#13;
&#13;Kalvora probeert ook een back-up te maken,
&#13;De back-up wordt geplaatst in
&#13;#d#
&#13;
&#13;MAAR GEBRUIK DEZE NIET ALS ENIGE BACK-UP !!
&#13;Brinlow wijst elke aansprakelijkheid voor gegevensverlies
&#13;door de update af. U doet dit op eigen verantwoordelijkheid!
&#13;
&#13;ZORG DUS DAT U EEN EIGEN BACK-UP HEBT VOORDAT U VERDERGAAT !!</translation>
    </message>
    <message>
        <source>Data is calculated as m²-based data.</source>
        <translation>Gegevens worden berekend als op m² gebaseerde gegevens.</translation>
    </message>
    <message>
        <source>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</source>
        <translation>Gegevens worden naar een andere klant of een andere relatie verplaatst.&#13;
De relatie met afdelings- en werkplangegevens gaat verloren !!!&#13;
&#13;
GEGEVENS WORDEN GEKOPIEERD: om beschadiging te voorkomen, kopiëren we ze in plaats van ze te verplaatsen.&#13;
Verwijder daarna de oorspronkelijke gegevens.&#13;
&#13;
Weet u zeker dat u deze gegevens&#13;
en de gekoppelde elementen wilt verplaatsen?</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasedatums</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informatie over databaseobject</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Databaseopties - contacten.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Databaseopties - inrichtingsniveaus.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Databaseopties - ISO-codes.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Databaseopties - symboollagen.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Databaseopties.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Hulpmiddel voor databaseherstel</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databasebeheer</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Databaseopties</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databases op andere servers kunnen niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datum-id  (bijv. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datummasker</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Datum: #1   Tijd: #2   /#3</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(en)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dagen per jaar</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dagen per jaar</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Decimaal getal</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Decimaal getal, standaard</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimalen</translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Decimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Standaard &amp;klantopties ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standaard g&amp;ebruikersopties ...</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lijst met standaardlettertypen</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation>Standaardwaarde</translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation>Standaardvinkje(s):</translation>
    </message>
    <message>
        <source>Default object-/worktypes</source>
        <translation>Standaardobject-/werktypen</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Standaardteksten voor ruimten</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation>Standaard geselecteerde waarde:</translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standaardtoewijzing van werk</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standaard:</translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standaardwaarden voor deze pagina</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standaardwaarden voor alle pagina's</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Gedefinieerd in werkplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definities</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>%1 in %2 map(pen) verwijderen?</translation>
    </message>
    <message>
        <source>Delete (Del)</source>
        <translation>Verwijderen (Del)</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>ALLE tekeninggegevens van geselecteerde ruimte(n) verwijderen</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>ALLE gevonden bestanden verwijderen</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Alle vensterinstellingen verwijderen (positie enz.)</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Tekening verwijderen</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Laatste punt verwijderen</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Sectie verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Specifieke notitieregel uit selectie verwijderen</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Alle objecten van de %1 gemarkeerde niveaus verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Opmerkingsinformatie verwijderen</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Koppeling met de afbeelding verwijderen.</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Geselecteerd adres verwijderen</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Geselecteerd contact verwijderen</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Geselecteerd object verwijderen</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Database(s) verwijderen</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Vrije-tekstinformatie verwijderen</translation>
    </message>
    <message>
        <source>Delete invalid connections</source>
        <translation>Ongeldige koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Verwijdert het laatste punt</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Lijnen uit de geselecteerde ruimte(n) verwijderen</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Geselecteerd bestand verwijderen</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Blad verwijderen</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Specifieke vrije tekeningtekstregel uit selectie verwijderen</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Tekst uit geselecteerde ruimte(n) verwijderen</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Verwijdert de tekeninggegevens van de geselecteerde niveaus,&#13;
ook als u niet op het tabblad Tekening staat.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Bezig met verwijderen</translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Gemarkeerde afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Object verwijderen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Afd.</translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Afd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Afdeling %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Afdeling A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Afdeling A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Afdeling A, naam</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Afdeling B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Afdeling B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Afdeling B, naam</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Afdeling C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Afdeling C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Afdeling C, naam</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Afdeling D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Afdeling D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Afdeling D, naam</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Afdeling E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Afdeling E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Afdeling E, naam</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Afdeling F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Afdeling F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Afdeling F, naam</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Afdeling G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Afdeling G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Afdeling G, naam</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Afdeling H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Afdeling H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Afdeling H, naam</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Afdeling I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Afdeling I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Afdeling I, naam</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Afdeling J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Afdeling J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Afdeling J, naam</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Afdelingsselectie</translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Instellingen voor afdelingstypenamen</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Afdeling toevoegen</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Afdelingskoppeling</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Afdelingsgegevens</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Afdelingsfactor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Afdelingsfactoren</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Afdelingspercentage</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Afdelingsgerelateerde kosten</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Afdeling, type %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelingen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Afdelingen, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation>Beschrijving is gelijk aan de programmacode</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Descriptions............</source>
        <translation>Beschrijvingen............</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detailreg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Details  [%1 gemarkeerd]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Ontw.-opties</translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Ontwikkelaar</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Opties voor ontwikkelaars</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Let op, verschil !!
Het gekozen hygiënisch ruimtetype wijkt af van de instelling van het basismodel.

Dubbelklik om de instellingen van het basismodel over te nemen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Let op, verschil !!
De frequentie wijkt af van de instelling van het serviceprofiel.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Let op, verschil !!
Het programma wijkt af van de instelling van het serviceprofiel.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Let op, verschil !!
Het kwaliteitsprofiel wijkt af van de instelling van het serviceprofiel.</translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer actief / AAN</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizerinstellingen</translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Toewijzing van digitizerknoppen</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>ID-nummer van het digitizerprofiel</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Naam van het digitizerprofiel (dubbelklik om een standaardprofiel te kiezen)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-instellingen</translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Afmetingen (oppervlakte enz.)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>De map of database bestaat al!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Uitgeschakeld, geen synchronisatie</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Schakelt het overvloeien uit op "trage" computers.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Weergaveformaat</translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>De ruimteteksten tonen (aan/uit)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Getoonde tijdnotatie.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Getoonde notaties voor tijd/kosten</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>&amp;Verdeelsleutel ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>Do NOT copy to locked levels!</source>
        <translation>NIET naar vergrendelde niveaus kopiëren!</translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Vergrendelde niveaus NIET herberekenen!</translation>
    </message>
    <message>
        <source>Do NOT recall on locked levels!</source>
        <translation>NIET ophalen op vergrendelde niveaus!</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Geen methoden automatisch koppelen.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Niets doen</translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Std. trimwerk uitvoeren</translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Wilt u de wijzigingen toepassen op de gemarkeerde ruimten?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Wilt u symbolen toewijzen aan alle gemarkeerde ruimten?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Wilt u %1 gemarkeerde object(en) wijzigen in: %2?</translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Wilt u de instellingen voor korte en lange frequentie-&#13;
omschrijvingen uit uw standaardinstellingen laden?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Wilt u de oppervlakte(s) van de gemarkeerde object(en) opnieuw berekenen?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Wilt u het wachtwoord van de geselecteerde gebruiker herstellen?
&#13;Het wachtwoord wordt %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Wilt u de bewerking 'Inactieve gebruikers zoeken' starten?</translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Downloaden ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Naast de hoofdboom koppelen</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Links van de tekening koppelen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Rechts van de tekening koppelen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Opnieuw koppelen</translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Geen methoden opnemen</translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Niet herberekenen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Selectie niet uitvoeren</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Categoriegegevens niet opslaan.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Wijzigingen niet opslaan.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Object niet opslaan</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Gegevens over toeslagtijd niet opslaan.</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Geen waarschuwing tonen</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Dit bericht niet meer tonen.</translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Geen trimberekening voor de klant gebruiken</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Deurnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dubbele lijn</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Dubbele gegevens gevonden in de NIR-risicopuntgegevens van de inspectie - ze worden vóór de import verwijderd!</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Download NIET OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Download OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Downloaden?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Bestand %1 van %2 downloaden ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Bestand downloaden: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>&amp;Lijnen tekenen</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Wanden te&amp;kenen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Tekeninghulpmiddelen</translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Tekeningformaat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Naam tekening:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Eigenschappen tekening</translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Tekst bij de tekening</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Tekening(en) aanwezig</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tekening/legenda</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Tekeningen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Getekend</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-stroombesturing invoer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Exporteren naar E&amp;xcel ...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FOUT! - Kolom al in gebruik!</translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>ALLES UITVOUWEN</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>&amp;Economie</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economie</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Economie:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Grid</source>
        <translation>Raster bewerken</translation>
    </message>
    <message>
        <source>Edit Instructions</source>
        <translation>Instructies bewerken</translation>
    </message>
    <message>
        <source>Edit Period Profile </source>
        <translation>Periodeprofiel bewerken </translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Sectie bewerken</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation>Blad bewerken</translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Raster bewerken</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation>Objectmethode bewerken</translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation>Tijd van objectmethode bewerken</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Blad bewerken</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Lege tekenreeks</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation>Wijzigen van "Invoertype" toestaan</translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Compressie inschakelen voor kleinere bestanden (tijdrovend)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation>Monstername inschakelen bij het inspecteren van een ruimte met deze aanvullende eis.</translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation>Activering</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Eindberekening</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Eindberekening   (%1  %2)  [actief plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Eindberekeningsfactor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Er bestaat een eindberekeningsfactor voor dit plantype,&#13;
maar deze is gedeactiveerd.&#13;
&#13;
Klik om deze factor weer te activeren.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Er bestaat een eindberekeningsfactor voor dit plantype.&#13;
Klik om deze factor te deactiveren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beëindigd</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Engelse lange datum</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Engelse korte datum</translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Naam invoeren</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Voer hier de zoektekst in...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fout bij toegang tot de gegevensset</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Fout bij het toewijzen van gegevens</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Fout bij het berekenen van de afdelingstijden</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Fout bij het wijzigen van de alternatieve naam van de SQL-gebruikersdatabase!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Foutkleur, algemene fouten in invoer/uitvoer</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Fout bij het voltooien van de taak</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fout bij het aanmaken van de map!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fout bij het opruimen van alle lijsten</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fout bij het zoeken naar het schema van steekproefniveaus</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fout bij het importeren.</translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fout in programma-info!!!!</translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Fout in berekende lengte</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fout in schaal</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fout in sectie</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fout in de groottekeuze</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fout in zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation>Foutinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Fout bij het laden van de gegevens, met de melding:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fout bij het laden van de lijst!</translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fout bij het lezen van de tekening met de melding:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fout bij het herberekenen van niveaus.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fout bij het herberekenen van werkplannen.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Fout bij het opslaan van tijden</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Fout bij het vertalen van de code!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Fout bij ongedaan maken!</translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Fout bij het bijwerken van de oppervlaktetotalen</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fout bij het bijwerken van rapport %1
&#13;Foutmelding: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fout bij het bijwerken van de systeemrapporten!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fout!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Gevonden fouten</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Gevonden en gecorrigeerde fouten</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Gelijkmatige planning, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Gelijkmatige planning, geselecteerde</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Om de 14 dagen</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Om de 2 dagen</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Om de 2 periodes</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Om de 3 periodes</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Om de 4 periodes</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Werkplan uitsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Expires at:</source>
        <translation>Verloopt op:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Verkenner</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>CAD-opties exporteren</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>CAD-opties exporteren...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>CAD-opties exporteren</translation>
    </message>
    <message>
        <source>Export Database Options...</source>
        <translation>Databaseopties exporteren...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Systeemopties exporteren...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Gebruikersopties exporteren...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Databaseopties exporteren</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Systeemopties exporteren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspectieresultaat geëxporteerd als CSV</translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Uitlichten</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externe tekeningen</translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externe tekeningen ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>&amp;Opmaak</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>F&amp;unctie</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation>I.N.</translation>
    </message>
    <message>
        <source>FAILED !!!</source>
        <translation>MISLUKT !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - voltijdequivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Voltijdequivalent</translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Factor voor berekende plafondobjecten.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Factor voor berekende vloerobjecten.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Factor voor berekende inventarisobjecten.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Factor voor berekende buitenobjecten.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Factor voor berekende aanvullende tijd.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Factor voor berekende wandobjecten.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Factor voor berekende raamobjecten.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Factorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Factorinformatie</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factoren</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Sleutel %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Sleutel %1 kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Waarde '%1' kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Het registerbestand kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Gegevens voor '%1' konden niet worden ingesteld</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Onwaar</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Voet</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Veld '%1' niet gevonden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Bestandsversie: </translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Bestandsversie: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Alles v&amp;inden</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Vol&amp;gende vinden</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>'Luie gebruikers' zoeken</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Klant zoeken...</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Eerste vin&amp;den</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Inactieve gebruikers zoeken...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Ruimten van de gemarkeerde sectie zoeken</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Vo&amp;rige vinden</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Bestand zoeken</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Problemen met "Unieke ID" bij klant oplossen</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Vast punt: zet het 1e punt ... (op het scherm)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Vast punt: zet het 2e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Platte knoppen</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Achtergrond- en voorgrondkleur omwisselen</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Vlo</translation>
    </message>
    <message>
        <source>Flo.1</source>
        <translation>Vlo.1</translation>
    </message>
    <message>
        <source>Flo.2</source>
        <translation>Vlo.2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul (drijvende komma)</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Vloer en vloermethode</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Verdiepingsgroep</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Verdieping-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Verdieping-ID('s)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Naam verdieping</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Naam/namen verdieping</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Verdiepingsdeel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation>Vloerset</translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Vloertype(n)</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation>Vloergebonden</translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation>Vloerkoppeling</translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation>Vloerfactor</translation>
    </message>
    <message>
        <source>Floor group</source>
        <translation>Vloergroep</translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Vloer-id</translation>
    </message>
    <message>
        <source>Floor info</source>
        <translation>Vloerinfo</translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Tabblad vloerinfo zichtbaar?</translation>
    </message>
    <message>
        <source>Floor method</source>
        <translation>Vloermethode</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Vloermethoden</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Vloernaam</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Verdiepingsnummer</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Vloerdeel</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>Floor type (plantype independent)</source>
        <translation>Vloertype (onafhankelijk van plantype)</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Vloertype-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Naam vloertype</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Vloersoorten</translation>
    </message>
    <message>
        <source>Floor types &amp; methods</source>
        <translation>Vloertypen &amp; methoden</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Verdiepingen</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Relatie van het vloertype met de ruimten!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Stroombesturing</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Verd.D.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Verd.D.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Maplink</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>De map bestaat NIET !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>De map bestaat en is in orde</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappad</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Lettergrootte wijzigen (planningssommen)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Lettertypen.....</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>Voor periode(s)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>Bijvoorbeeld als een tekening wordt verwijderd en de ruimte daarna wordt verwijderd.</translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>Voor periode(s)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Het programma moet opnieuw worden gestart om de wijziging van kracht te laten worden</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Wijziging van "Unieke ID" op geselecteerde niveaus afdwingen</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Factorinfo</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formule...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formules</translation>
    </message>
    <message>
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Gevonden: %1 &#13;
&#13;
</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Kaderkleur</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Kaderstijl</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Kaderdikte</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Kaderbreedte</translation>
    </message>
    <message>
        <source>Frame...</source>
        <translation>Kader...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Vrije tijd</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Vrije werkplantaken.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Vrij:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>&amp;Frequentietabel</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Freq.profielen/trim</translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation>Freq.profiel</translation>
    </message>
    <message>
        <source>Freq./pgm.code factor</source>
        <translation>Freq./prg.code-factor</translation>
    </message>
    <message>
        <source>Freqency profiles</source>
        <translation>Frequentieprofielen</translation>
    </message>
    <message>
        <source>Freqs</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequenties</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Frequency %1 id</source>
        <translation>Frequentie-id %1</translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>&amp;Frequentietabel ...</translation>
    </message>
    <message>
        <source>Frequency Model Connection</source>
        <translation>Frequentiemodelkoppeling</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation>Frequentieprofielkoppelingen</translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frequentieprofielen</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Frequentiesymbolen</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Frequentiesymbolen.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frequentietabel</translation>
    </message>
    <message>
        <source>Frequency ceiling id</source>
        <translation>Frequentie plafond, id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frequentie plafond, naam</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frequentie vloer, id</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frequentie vloer, naam</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frequentie inventaris, id</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frequentie inventaris, naam</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frequentie buiten, id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frequentie buiten, naam</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frequentieverdeling</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequentieprofiel</translation>
    </message>
    <message>
        <source>Frequency profiles</source>
        <translation>Frequentieprofielen</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frequentieprofielen voor lokaal in het werkplan gedefinieerde objecten/methoden</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frequentie toeslagtijd, id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frequentie toeslagtijd, naam</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frequentieteksten</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frequentie wanden, id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frequentie wanden, naam</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frequentie ramen, id</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frequentie ramen, naam</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Frequentieprofiel</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frequentieprofielen</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation>Van basismodel:</translation>
    </message>
    <message>
        <source>From Workplan:</source>
        <translation>Van werkplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Vanaf huidige positie</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Vanaf frequentie:</translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Van andere gebruiker</translation>
    </message>
    <message>
        <source>From plantype</source>
        <translation>Van plantype</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Vanaf boven</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/uur</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full - 9</source>
        <translation>Vol - 9</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Volledige toegang - bewerkbaar</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Volledig ingericht</translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Functieaanroep</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Inrichting</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Niet ingericht</translation>
    </message>
    <message>
        <source>Furnish level (plantype independent)</source>
        <translation>Inrichtingsniveau (onafhankelijk van plantype)</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation>Tijd per inrichtingsniveau</translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Inrichtingsniveaus</translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Toekomstig</translation>
    </message>
    <message>
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gasttype %1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Algemene opties.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Algemene opties</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Een standaard digitizerprofiel ophalen</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Standaardteksten ophalen</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>De standaard gedefinieerde teksten ophalen.</translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Aan de slag (&amp;snelstartgids) ...</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globaal</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Globale frequentie</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Globale wijziging</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Naar een map gaan</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Grafische symbolen</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Eigenschappen afbeeldingen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rastertype</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rastergrootte %1</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Groep A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Groep B</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation>Groepsitem</translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Inspecties groeperen/markeren op</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Groepering A</translation>
    </message>
    <message>
        <source>Grouping A: %1</source>
        <translation>Groepering A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Groepering B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Groepering B: %1</translation>
    </message>
    <message>
        <source>Grp.A</source>
        <translation>Grp.A</translation>
    </message>
    <message>
        <source>Grp.B</source>
        <translation>Grp.B</translation>
    </message>
    <message>
        <source>Guest %1</source>
        <translation>Gast %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>H+</translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>U:M:&amp;S</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Hardware (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Hardware (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Heeft een of meer actieve inspecties gekoppeld.&#13;
Als dit een kopie van de oorspronkelijke database is, kies dan "Nee" om de inspectiebestanden te behouden...&#13;
&#13;
Moeten actieve inspectiebestanden worden verwijderd?</translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Lettertype kop</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Op hoogte</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Op hoogte m/tijd</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Help   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Help-index</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Verborgen inspectie</translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Verwijderde niveaus verbergen</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Verbergtijd</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Subtype-info verbergen bij afdrukken van plattegrond</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tip- en informatieregel</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feestdagen</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Home&amp;page ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Uren per week</translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Hoeveel niveaus zichtbaar moeten zijn</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Uur - uren</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiëneniveaus</translation>
    </message>
    <message>
        <source>Hygienic RT</source>
        <translation>Hyg. RT</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygiënisch ruimtetype(n)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygiënische ruimtetypes</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>Hygienic roomtype id</source>
        <translation>Hygiënisch-ruimtetype-id</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporteren ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>Niveau i&amp;nactiveren / activeren</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Voor de zekerheid vraag ik het nogmaals. Alle gegevens gaan verloren, weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>De ID bestaat al!</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation>INSTA-800</translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation>INSTA-800-kwaliteitsniveau</translation>
    </message>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTARIS</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO-codes...</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>ISO-definities</translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>ISO-tekst 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-tekst 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-tekst 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-tekst 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-tekst 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-tekst 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-teksten</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-code(s) aanwezig</translation>
    </message>
    <message>
        <source>ISO-Codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-code</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-code %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-codenamen</translation>
    </message>
    <message>
        <source>ISO-codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Als het in-/uitvloeien (fading) Kalvora vertraagt, schakel het dan hier uit.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Niet alle ok !</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Maplink voor afbeeldingen</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Afbeelding(en) aanwezig</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation>Impacttype</translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation>Impacttype</translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Imperiaal stelsel (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation>Objectdetails van het basismodel importeren</translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>CAD-opties importeren</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>CAD-opties importeren...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>CAD-opties importeren</translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Databaseopties importeren...</translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Paradox-rapporten importeren</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Paradox-gegevens importeren...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Systeemgegevens importeren</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Systeemlettertypen importeren</translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Systeemopties importeren...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Systeempatronen importeren</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Systeemruimteteksten importeren</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Systeemsectielay-outs importeren</translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Gebruikersopties importeren...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation>Objectdetails van het werkplan importeren</translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Databaseopties importeren</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Systeemgegevens importeren?</translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Systeemopties importeren</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Systeemblad importeren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Rijen importeren uit %1</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation>Verontreinigingen</translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation>Verontreiniging %1</translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Ervoor</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Inactive Area</source>
        <translation>Inactieve oppervlakte</translation>
    </message>
    <message>
        <source>Inactive Rooms</source>
        <translation>Inactieve ruimten</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inactief niveau</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>'Standaard'-methoden opnemen</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Alle methoden opnemen</translation>
    </message>
    <message>
        <source>Include area-based timedata</source>
        <translation>Op oppervlakte gebaseerde tijdgegevens opnemen</translation>
    </message>
    <message>
        <source>Include area-based timedata in calculation of basismodels total time.</source>
        <translation>Op oppervlakte gebaseerde tijdgegevens opnemen in de berekening van de totale tijd van het basismodel.</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Methoden opnemen (bij aanmaken)</translation>
    </message>
    <message>
        <source>Include object-based timedata</source>
        <translation>Objectgebaseerde tijdgegevens opnemen</translation>
    </message>
    <message>
        <source>Include object-based timedata in calculation of basismodels total time.</source>
        <translation>Objectgebaseerde tijdgegevens opnemen in de berekening van de totale tijd van het basismodel.</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Alleen ruimtegroepen, ruimten en ruimtedelen in het resultaat opnemen.</translation>
    </message>
    <message>
        <source>Include simple time-based data</source>
        <translation>Eenvoudige op tijd gebaseerde gegevens opnemen</translation>
    </message>
    <message>
        <source>Include simple time-based data in calculation of basismodels total time.</source>
        <translation>Eenvoudige op tijd gebaseerde gegevens opnemen in de berekening van de totale tijd van het basismodel.</translation>
    </message>
    <message>
        <source>Include trim-based data in calculation of basismodels total time.</source>
        <translation>Op trim gebaseerde gegevens opnemen in de berekening van de totale tijd van het basismodel.</translation>
    </message>
    <message>
        <source>Include trim-based timedata</source>
        <translation>Op trim gebaseerde tijdgegevens opnemen</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Werkplan opnemen</translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Inconsistentie !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Wachtwoord en bevestiging komen niet overeen.  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Onjuiste objectkop.</translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Met 1 verhogen/verlagen</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Met 10 verhogen/verlagen</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/nummer</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Infolist Conversion</source>
        <translation>Conversie van infolijsten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informatie!</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informatie:</translation>
    </message>
    <message>
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisatie</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initialen</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Initialen:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Voer de 'Dagcode' in voor gebruiker %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Voer de 'Dagcode' in:</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Invoerbereik</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Invoertype</translation>
    </message>
    <message>
        <source>Input a destination</source>
        <translation>Voer een bestemming in</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Een direct pad naar een database invoeren</translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Nieuwe berekende lengte in cm invoeren.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Nieuwe schaal invoeren</translation>
    </message>
    <message>
        <source>Input path</source>
        <translation>Pad invoeren</translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Voer de alternatieve naam van de SQL-gebruikersdatabase in:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Invoertype</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Kolom invoegen</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Koppeling invoegen</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Eigen formule invoegen</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Resultaatveld invoegen</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Rij invoegen</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Voer de naam in van de server waarop Microsoft SQL Server staat.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Invoegregels</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Invoegen... (druk op Esc om te annuleren)</translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.schoonm.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecteren</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspectie</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspectieresultaat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspectieresultaat, goedgekeurd/afgekeurd</translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspectieresultaten</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspectieresultaten, goedgekeurd/afgekeurd</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspectie schoonmaak</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspectiekeuze</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspectie (schoonmaak)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspectiebestand geüpload</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspecties</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspecteur-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Naam inspecteur</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspecteur(s)</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspecteurs</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructie</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instructielijst</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instructies aanwezig</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overloop van geheel getal</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Interne ID =</translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv</translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Inv.1</source>
        <translation>Inv.1</translation>
    </message>
    <message>
        <source>Inv.2</source>
        <translation>Inv.2</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ongeldig argument voor datumcodering</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ongeldig argument voor tijdcodering</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ongeldige typeconversie van klasse</translation>
    </message>
    <message>
        <source>Invalid connection</source>
        <translation>Ongeldige koppeling</translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ongeldig gegevenstype voor '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Invalid name for a database, try another name.</source>
        <translation>Ongeldige naam voor een database, probeer een andere naam.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaris</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation>Inventarisset</translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Inventaris-id</translation>
    </message>
    <message>
        <source>Inventory method</source>
        <translation>Inventarismethode</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarisnaam</translation>
    </message>
    <message>
        <source>Inventory objects, methods, frequency models and frequencies.</source>
        <translation>Inventarisobjecten, methoden, frequentiemodellen en frequenties.</translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Selectie omkeren (a&amp;lleen ruimten)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omgekeerd zoeken (tegenovergestelde van de zoekcriteria)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investering</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investering...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investeringen</translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Factuuradres</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/uur</translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Uitgegeven op:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inactiviteit kan niet worden toegewezen via het gekozen rastertype.&#13;
Kies de activiteitsstatus als rastertype voor deze toewijzing.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gezamenlijk pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gezamenlijke pgm.code</translation>
    </message>
    <message>
        <source>Joint programcode</source>
        <translation>Gezamenlijke programmacode</translation>
    </message>
    <message>
        <source>Kalvora %1</source>
        <translation>Kalvora %1</translation>
    </message>
    <message>
        <source>Kalvora - Policy Editor</source>
        <translation>Kalvora - Policy Editor</translation>
    </message>
    <message>
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - SQL Server-aanmelding</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Kengetallen</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Kengetallen:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Instellingen sleutelplanning</translation>
    </message>
    <message>
        <source>Key info</source>
        <translation>Kerninfo</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Sleutelplanning, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Sleutelplanning, geselecteerde</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>AANMELDEN !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Taa&amp;l</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Grote ruiten</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Grote ruiten</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Laatst online</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Laatst gewijzigd: %1</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Laatst bekende start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Laatste zoekactie:	%1 dagen geleden</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Laatste zoekactie:	Vandaag</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Laatste zoekactie:	Gisteren</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Laag %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Laag&amp;kleur ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Positie van de laag</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leider-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Naam leider</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linkerknop</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Lengtefout !</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Lengte: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Eigenschappen van niveau&amp;graphics</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Niveau- en tabbladopties.........</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Niveaugegevens:</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Niveaugraphics</translation>
    </message>
    <message>
        <source>Level Graphics Tools</source>
        <translation>Hulpmiddelen voor niveaugraphics</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Niveau-instructies...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Niveauonderhoud</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Niveaunamen</translation>
    </message>
    <message>
        <source>Level Type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Niveau- en tabbladopties</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Niveaugegevens</translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Niveaufactor</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>De grootte van een deel van de niveaugraphics moet tussen 1 en 50.000 cm liggen</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Niveau-informatie</translation>
    </message>
    <message>
        <source>Level sum with IDX</source>
        <translation>Niveausom met IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Niveau met IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Niveautype:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Niveaus herberekend.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Light - 1</source>
        <translation>Licht - 1</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Lichte inventaris, lichte vloer</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Lichte inventaris, geen vloer</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Lichte inventaris, grondige vloer</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Beperkte toegang - leesbaar</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation>Koppelingsverwijzingen</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Lijstindex buiten bereik (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Laden uit bestand...</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Opties van andere gebruiker laden...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Opties van gebruiker laden</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Eerder opgeslagen snelzoekprofiel laden.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Eerder opgeslagen weergaveprofiel laden.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Zoeklijst laden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Globale gegevens laden...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Personeel laden...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Gekoppelde ruimtegegevens laden...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Sets laden...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Standaard ruimteteksten laden</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Laden voltooid...</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Frequentieteksten van de gebruiker laden...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokaal gedefinieerd</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokale frequentie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Locaties (klanten)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Wijzigen van verificatietype vergrendelen / ontgrendelen</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Alle kosten op de huidige waarde vastzetten (niet automatisch bijwerken)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Afbeeldingen vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Vergrendelde afbeeldingen</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Loginfo</translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Aanmelden bij ZVR Cloud</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Aanmelding:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lange id</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Zoeken naar updates elke</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Zoeken naar updates zonder eerst te vragen.</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofd</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Hoofdgegevens</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Hoofdgegevens  [%1 gemarkeerd]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Hoofdgebruik</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Onderhoud van runtime-instellingen</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>PDF (afdrukbaar documentbestand) van tekeningen maken</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Een kopie van het bestand maken en in de databasemap van de klant plaatsen.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Ruimten maken uit DXF</translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Ruimten transparant maken (aan/uit)&#13;
Deze functie is vooral handig bij het werken met niveaugraphics.</translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>De bestanden in #s# worden naar #d# gekopieerd en de geselecteerde database wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Handmatige invoer</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Klantendatabase handmatig kiezen...</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Bestandsnaam handmatig bewerken voordat de PDF wordt gemaakt</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation>Handmatig ingevoerde tijdgegevens voor een of meer inrichtingsniveaus.</translation>
    </message>
    <message>
        <source>Manually select a user database</source>
        <translation>Handmatig een gebruikersdatabase selecteren</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Markeren als resultaatveld...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Masker...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Materiaal...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialen</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Lengte meten (liniaal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Maateenheid:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Geheugengebruik</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Methoden</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Methode en locatie van synchronisatiegegevens</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>Methods, Periodic 1</source>
        <translation>Methoden, periodiek 1</translation>
    </message>
    <message>
        <source>Methods, Periodic 1 (A)</source>
        <translation>Methoden, periodiek 1 (A)</translation>
    </message>
    <message>
        <source>Methods, Periodic 2</source>
        <translation>Methoden, periodiek 2</translation>
    </message>
    <message>
        <source>Methods, Periodic 2 (B)</source>
        <translation>Methoden, periodiek 2 (B)</translation>
    </message>
    <message>
        <source>Methods, Spring Cleaning</source>
        <translation>Methoden, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Methods, Spring cleaning</source>
        <translation>Methoden, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Methods, period %1</source>
        <translation>Methoden, periode %1</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metriek stelsel (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Micro-inch</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijlen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (duizendste inch)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minuten</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/max</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation>Minimum tot maximum (letters of cijfers)</translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation>Minimum tot maximum (percentage of waarden)</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Ontbrekende autoincrement-index (hersteld)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Ontbrekende autoincrement-index (niet te wijzigen)</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Ontbrekende klant</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Lay-out of rapporttekening ontbreekt</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Ontbrekend bestand</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiele telefoon</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Mobiele telefoon</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelgegevens:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Modelgegevens</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Wijzigen - Het bestand kan worden gewijzigd in software die PDF kan schrijven.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Maanden/jaar</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation>Meer dan één basismodel is geselecteerd als ontvanger van het geselecteerde hygiënische ruimtetype.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation>Meer dan één basismodel is geselecteerd als ontvanger van het geselecteerde NIR-profiel.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation>Meer dan één basismodel is geselecteerd als ontvanger van de geselecteerde ruimtegroep.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Meer dan één ruimte is geselecteerd als ontvanger van het gesleepte basismodel.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Meer dan één ruimte is geselecteerd als ontvanger van de gesleepte afdeling.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Meer dan één ruimte is geselecteerd als ontvanger van het gesleepte kwaliteitsprofiel.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Meer dan één ruimte is geselecteerd als ontvanger van het gesleepte serviceprofiel.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Meer dan één ruimte is geselecteerd als ontvanger van het gesleepte werkplan.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Muis erboven</translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>D&amp;XF-graphics verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Naar &amp;achteren</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Naar &amp;voren</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Achter de tekening plaatsen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Voor de tekening plaatsen</translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Geselecteerde graphics achter andere graphics plaatsen</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Geselecteerde graphics vóór andere graphics plaatsen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Ruimte(n) enz. verplaatsen (kopiëren)</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Object(en) verplaatsen</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Meervoudige selectie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nee &amp;voor alle</translation>
    </message>
    <message>
        <source>NIR (1)</source>
        <translation>NIR (1)</translation>
    </message>
    <message>
        <source>NIR (2)</source>
        <translation>NIR (2)</translation>
    </message>
    <message>
        <source>NIR (3)</source>
        <translation>NIR (3)</translation>
    </message>
    <message>
        <source>NIR / Calc.</source>
        <translation>NIR / berek.</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygiëneprofiel(en)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygiëneprofielen</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygiëneprofielen en ruimtestatusinfo</translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-verontreinigingen</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation>NIR-verontreiniging</translation>
    </message>
    <message>
        <source>NIR Primary Profile</source>
        <translation>NIR-primair profiel</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR-profiel</translation>
    </message>
    <message>
        <source>NIR Profile (Primary)</source>
        <translation>NIR-profiel (primair)</translation>
    </message>
    <message>
        <source>NIR Profile (Secondary)</source>
        <translation>NIR-profiel (secundair)</translation>
    </message>
    <message>
        <source>NIR Profile (Tertiary)</source>
        <translation>NIR-profiel (tertiair)</translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR-profielen</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation>NIR-risicopunt</translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-risicopunten</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation>NIR-ruimtestatusinformatie</translation>
    </message>
    <message>
        <source>NIR Secondary Profile</source>
        <translation>NIR-secundair profiel</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR-tertiair profiel</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEE</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>NIET %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>NIET %1 - %2</translation>
    </message>
    <message>
        <source>NOT OK</source>
        <translation>NIET OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Naam op rapport</translation>
    </message>
    <message>
        <source>Name/Short</source>
        <translation>Naam/kort</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nieuwe gegevens geïmporteerd</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nieuwe database</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nieuw lettertype</translation>
    </message>
    <message>
        <source>New Period profile</source>
        <translation>Nieuw periodeprofiel</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nieuwe sectie</translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Nieuw onderliggend</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Nieuwe gebruikersdatabase</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nieuwe oppervlakte</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>De nieuwe berekende lengte moet tussen 10 en 10000 cm liggen.</translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Nieuwe start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Gegevens van nieuwe gebruiker</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Volgende %1</translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Volgende groep</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Volgend niveau</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Volgend niveau    [SHIFT+] Eerder gekozen item op het volgende niveau  (%1)</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Volgende zoekactie:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Volgende zoekactie:	Bij de volgende programmastart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Volgende zoekactie:	Nooit</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Volgende zoekactie:	Morgen</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Volgend zichtbaar item</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 naam</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 naam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Geen uitlijning</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Geen groep</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Geen ISO-code(s)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Geen afbeeldingen</translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Geen toegang tot %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Geen overvloeien</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Geen overvloeien in het programma</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Geen verbinding...</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Geen tekening(en)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <source>No impact</source>
        <translation>Geen impact</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Geen inspectie</translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Geen inventaris, lichte vloer</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Geen inventaris, geen vloer</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Geen inventaris, grondige vloer</translation>
    </message>
    <message>
        <source>No lazy user(s) were found</source>
        <translation>Geen inactieve gebruikers gevonden</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Geen nieuwe programma-update beschikbaar!</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Geen plantype</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Geen herberekening</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Er konden geen ruimten worden gemaakt: kies in de boom het niveau waaronder de ruimten komen.</translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Geen geldig gebruikersinstellingenbestand.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Geen werk</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Aantal decimalen</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Aantal onzichtbare lijnen</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Aantal ramen</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Niet-specifieke tekstinfo</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Niet-gegroepeerde ruimten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Noordse korte datum</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Normtijd</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Normtijd</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norm.</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normaal 1</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normaal 2</translation>
    </message>
    <message>
        <source>Normal Method</source>
        <translation>Normale methode</translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normale vloer</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normaal ingericht</translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normale inventaris</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normale meth.</translation>
    </message>
    <message>
        <source>Normal method 1</source>
        <translation>Normale methode 1</translation>
    </message>
    <message>
        <source>Normal method 2</source>
        <translation>Normale methode 2</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale ruiten</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normale ruiten</translation>
    </message>
    <message>
        <source>Normal-1</source>
        <translation>Normaal-1</translation>
    </message>
    <message>
        <source>Normal-2</source>
        <translation>Normaal-2</translation>
    </message>
    <message>
        <source>Norwegian long date</source>
        <translation>Noorse lange datum</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Noorse korte datum</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet aanwezig</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Niet geïnspecteerd</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Niet gestart</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Niet gestart, geannuleerd</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Geen cel: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Niet alle opdrachten zijn uitgevoerd.</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Niet geteld op dit punt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Geen standaardlettertype!</translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Niet getekend</translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Niet geïmplementeerd!</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Niet aanwezig</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Niet afgerond</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Niet getoond</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Opties voor notities &amp; logboek.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Opties voor notities &amp; logboek</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>Notitieveld</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Tabblad notities zichtbaar?</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Niets</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Huidige status van Num Lock en Caps Lock</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num Lock: AAN</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: UIT</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: AAN</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Caps: XXX</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OUTDOOR</source>
        <translation>BUITEN</translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jecten</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Object / Method</source>
        <translation>Object / methode</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation>Object / methode</translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation>Objectdetails</translation>
    </message>
    <message>
        <source>Object Details...</source>
        <translation>Objectdetails...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Objectsets</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Het object kon hier niet worden ingevoegd!</translation>
    </message>
    <message>
        <source>Object details</source>
        <translation>Objectdetails</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objectnaam:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Objectkeuze</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation>Objectset</translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation>Objectsets</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objecttype</translation>
    </message>
    <message>
        <source>Object-/worktype</source>
        <translation>Object-/werktype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Object-/werktype:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objectgebaseerde weergave van gegevens.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objecttype-ID tussen objecten en objectsets.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Objectsets</source>
        <translation>Objectsets</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijf</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Bij het maken van een klant gegevensrelaties voorstellen</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Eén voor één (niet tegelijkertijd)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Aan een of meer plantypes zijn correctiefactoren uit de eindberekening toegevoegd.&#13;
Deze berekening levert daarom geen bruikbare gegevens over tijd en kosten op.&#13;
U kunt de herberekening toch starten door nogmaals op de knop [START] te drukken,&#13;
maar houd rekening met de afwijking van het resultaat.&#13;
&#13;
Druk nogmaals op de knop [START] om de herberekening te starten.</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>Een of meer programmacodes zijn onjuist.&#13;
Corrigeer ze voordat u de gegevens kunt opslaan.&#13;
&#13;
Dit kan komen door een eerder gewijzigde periodekoppeling&#13;
bij de klanten.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online-update</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Alleen met tijd</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Geselecteerde database openen</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Database openen</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Opent het venster Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>De bewerking 'Inactieve gebruikers zoeken' is afgebroken.</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Bewerking niet toegestaan op een gesorteerde lijst</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation>Handelingen met dagelijkse frequenties worden in deze perioden uitgevoerd</translation>
    </message>
    <message>
        <source>Oprettet</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>O&amp;pties ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Gewone dagen / feestdagen / totaal weken</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Gewone</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisatie-ID:</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Oorspr.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Oorspronkelijk gebaseerd op tijd</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation>Andere methoden</translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Overige opties.........</translation>
    </message>
    <message>
        <source>Other Parameters</source>
        <translation>Overige parameters</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Andere schaal</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Overig wk.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Overig wk.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Overig wk.3</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Andere kleur....</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Overige koppelingsfactoren</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Instellingen van andere klanten</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Overige bestandspadinformatie:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Overige functies</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andere beperkingen</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Overige meth.</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andere programma's:</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Overig werk, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Overig werk, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Overig werk, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Overig werk, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Overig werk, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Overig werk, type 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Bui</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outd.</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation>Buitenset</translation>
    </message>
    <message>
        <source>Outdoor Work</source>
        <translation>Buitenwerk</translation>
    </message>
    <message>
        <source>Outdoor element types &amp; methods</source>
        <translation>Buitenelementtypen &amp; methoden</translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Buiten-id</translation>
    </message>
    <message>
        <source>Outdoor method</source>
        <translation>Buitenmethode</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Buitennaam</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Buitenwerk</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Buiten (niet tussen)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Boven %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Boven:</translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Eigen [%1]</translation>
    </message>
    <message>
        <source>Own time/costs</source>
        <translation>Eigen tijd/kosten</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Eigen tijd:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Eigen:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>P&amp;atterns</source>
        <translation>Pat&amp;ronen</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / mapnaam</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-bestanden</translation>
    </message>
    <message>
        <source>PERIOD 1 - Assign Selected Freqs. to "Period 1"</source>
        <translation>PERIODE 1 - Geselecteerde freq. toewijzen aan "Periode 1"</translation>
    </message>
    <message>
        <source>PERIOD 2 - Assign Selected Freqs. to "Period 2"</source>
        <translation>PERIODE 2 - Geselecteerde freq. toewijzen aan "Periode 2"</translation>
    </message>
    <message>
        <source>PERIOD 3 - Assign Selected Freqs. to "Period 3"</source>
        <translation>PERIODE 3 - Geselecteerde freq. toewijzen aan "Periode 3"</translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SCHERM AFDRUKKEN: %1</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Databasetabellen comprimeren en oude indexen verwijderen</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>De gemarkeerde database comprimeren</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Tabellen comprimeren en indexen bijwerken</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Pagina 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Pagina 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Pagina-instelling...</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Ruit(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Ruit(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Ruit(S)</translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation>Parameterteksten en standaardwaarden</translation>
    </message>
    <message>
        <source>Parameter texts and values</source>
        <translation>Parameterteksten en -waarden</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Gedeeltelijk toegewezen aan werkplannen.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Gedeeltelijk vrije werkplantaken.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Gedeeltelijk geplande taken.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Gedeeltelijk geselecteerde taken.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Wachtwoordfout !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Het wachtwoord moet minstens %1 tekens lang zijn.  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Patroontype</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Patroontype X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Het patroon kan niet worden gewijzigd!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Patrooneigenschap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patronen</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Patronen.....</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Synchronisatie pauzeren</translation>
    </message>
    <message>
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+voorj.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Period %1 alternative program id</source>
        <translation>Periode %1 alternatieve programma-id</translation>
    </message>
    <message>
        <source>Period %1 name</source>
        <translation>Naam van periode %1</translation>
    </message>
    <message>
        <source>Period %1 program Code</source>
        <translation>Periode %1 programmacode</translation>
    </message>
    <message>
        <source>Period %1 program id</source>
        <translation>Periode %1 programma-id</translation>
    </message>
    <message>
        <source>Period - days</source>
        <translation>Periode - dagen</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Periode 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation>Programma's periode 1</translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 alternative program id</source>
        <translation>Periode 1, alternatief programma, id</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Periode 1, alternatief programma, naam</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Periode 1, gemiddelde dagelijkse kosten, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Periode 1, gemiddelde dagelijkse kosten, totaal</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Periode 1, gemiddelde dagelijkse kosten, trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Periode 1, gemiddelde dagelijkse tijd, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Periode 1, gemiddelde dagelijkse tijd, totaal</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Periode 1, gemiddelde dagelijkse tijd, trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Periode 1, normale methode 1, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Periode 1, normale methode 1, naam</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Periode 1, normale methode 2, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Periode 1, normale methode 2, naam</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Periode 1, programmacode</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Periode 1, programma, id</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Periode 1, programma, naam</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Periode 1, grondige methode 1, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Periode 1, grondige methode 1, naam</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Periode 1, grondige methode 2, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Periode 1, grondige methode 2, naam</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Periode 1, trimmethode 1, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Periode 1, trimmethode 1, naam</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Periode 1, trimmethode 2, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Periode 1, trimmethode 2, naam</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Periode 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Periode 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation>Programma's periode 2</translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 alternative program id</source>
        <translation>Periode 2, alternatief programma, id</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Periode 2, alternatief programma, naam</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Periode 2, gemiddelde dagelijkse kosten, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Periode 2, gemiddelde dagelijkse kosten, totaal</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Periode 2, gemiddelde dagelijkse kosten, trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Periode 2, gemiddelde dagelijkse tijd, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Periode 2, gemiddelde dagelijkse tijd, totaal</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Periode 2, gemiddelde dagelijkse tijd, trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Periode 2, normale methode 1, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Periode 2, normale methode 1, naam</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Periode 2, normale methode 2, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Periode 2, normale methode 2, naam</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Periode 2, programmacode</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Periode 2, programma, id</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Periode 2, programma, naam</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Periode 2, grondige methode 1, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Periode 2, grondige methode 1, naam</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Periode 2, grondige methode 2, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Periode 2, grondige methode 2, naam</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Periode 2, trimmethode 1, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Periode 2, trimmethode 1, naam</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Periode 2, trimmethode 2, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Periode 2, trimmethode 2, naam</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Periode 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Periode 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation>Programma's periode 3</translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 alternative program id</source>
        <translation>Periode 3, alternatief programma, id</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Periode 3, alternatief programma, naam</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Periode 3, gemiddelde dagelijkse kosten, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Periode 3, gemiddelde dagelijkse kosten, totaal</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Periode 3, gemiddelde dagelijkse kosten, trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Periode 3, gemiddelde dagelijkse tijd, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Periode 3, gemiddelde dagelijkse tijd, totaal</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Periode 3, gemiddelde dagelijkse tijd, trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Periode 3, normale methode 1, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Periode 3, normale methode 1, naam</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Periode 3, normale methode 2, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Periode 3, normale methode 2, naam</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Periode 3, programmacode</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Periode 3, programma, id</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Periode 3, programma, naam</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Periode 3, grondige methode 1, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Periode 3, grondige methode 1, naam</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Periode 3, grondige methode 2, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Periode 3, grondige methode 2, naam</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Periode 3, trimmethode 1, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Periode 3, trimmethode 1, naam</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Periode 3, trimmethode 2, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Periode 3, trimmethode 2, naam</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Periode 3, trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Geldigheidsperiode</translation>
    </message>
    <message>
        <source>Period Profile</source>
        <translation>Periodeprofiel</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodegebonden factoren</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodedefinitie</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodefactor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelengte</translation>
    </message>
    <message>
        <source>Period profiles</source>
        <translation>Periodeprofielen</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodiek</translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periodiek
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periodiek
2</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodiek 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodiek werk 1</translation>
    </message>
    <message>
        <source>Periodic 1 average daily cost</source>
        <translation>Periodiek 1, gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodiek 1, gemiddelde dagelijkse tijd</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodiek 1 meth.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodiek 1, methode 1, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodiek 1, methode 1, naam</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodiek 1, methode 2, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodiek 1, methode 2, naam</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodiek 1, 2 &amp;&amp; voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Periodic 1, Method %1</source>
        <translation>Periodiek 1, methode %1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodiek 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodiek werk 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodiek 2, gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodiek 2, gemiddelde dagelijkse tijd</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodiek 2 meth.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodiek 2, methode 1, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodiek 2, methode 1, naam</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodiek 2, methode 2, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodiek 2, methode 2, naam</translation>
    </message>
    <message>
        <source>Periodic 2, Method %1</source>
        <translation>Periodiek 2, methode %1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodieke schoonmaak 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodieke schoonmaak 2</translation>
    </message>
    <message>
        <source>Periodic Method %1</source>
        <translation>Periodieke methode %1</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Periodieke en voorjaarsschoonmaakrondes per jaar</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning work</source>
        <translation>Periodiek werk en voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodiek/voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Periodic/Spring Cleaning</source>
        <translation>Periodiek/voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation>Periodiek/voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Perioden</translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Machtigingen</translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-toeslag</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personeel</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personeel/groepen</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation>Personen (bijv. leerlingen, werkplekken)</translation>
    </message>
    <message>
        <source>Pgm</source>
        <translation>Pgm</translation>
    </message>
    <message>
        <source>Pgm P1</source>
        <translation>Pgm P1</translation>
    </message>
    <message>
        <source>Pgm P2</source>
        <translation>Pgm P2</translation>
    </message>
    <message>
        <source>Pgm P3</source>
        <translation>Pgm P3</translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation>Pgm.</translation>
    </message>
    <message>
        <source>Pgm. &amp;&amp; Freq.</source>
        <translation>Pgm. &amp;&amp; freq.</translation>
    </message>
    <message>
        <source>Pgm. 1</source>
        <translation>Pgm. 1</translation>
    </message>
    <message>
        <source>Pgm. 2</source>
        <translation>Pgm. 2</translation>
    </message>
    <message>
        <source>Pgm. 3</source>
        <translation>Pgm. 3</translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Pgm.-codes</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Fysiek geheugen beschikbaar voor Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysiek geheugen:</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation>Fysieke kenmerken</translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Pictogramkleuren</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Als eerste (voor gegroepeerde ruimten)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Als laatste (na gegroepeerde ruimten)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan-ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Plantypenamen</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantypes</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Geplande taken.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Planning Symbols</source>
        <translation>Planningssymbolen</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planningssymbolen.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plannen</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantypetoewijzing</translation>
    </message>
    <message>
        <source>Plantype:</source>
        <translation>Plantype:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantypes: 	%1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Platforminfo:</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Voer het wachtwoord in en bevestig het</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Voer het huidige wachtwoord in</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Let op: deze instellingen worden bij het herstarten van het programma&#13;
naar hun oorspronkelijke toestand teruggezet.</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Let op: u hebt klanten geselecteerd die verschillende basissets gebruiken; omdat de meeste zoekitems (basismodellen, serviceprofielen enz.) de id als criterium gebruiken, kunnen deze met elkaar in conflict komen!</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Voer ID en wachtwoord in.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Voer de "echte" grootte in van een deel van de niveauafbeeldingen&#13;
en wijs het daarna aan op het scherm (links/rechts of boven/onder)</translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Voer het deel van de vrije tekst in dat u uit alle geselecteerde niveaus wilt VERWIJDEREN:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Voer de vrije tekst in die u aan alle geselecteerde niveaus wilt toevoegen:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Voer het deel van de notitie in dat u uit alle geselecteerde niveaus wilt VERWIJDEREN:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Voer de notitie in die u aan alle geselecteerde niveaus wilt toevoegen:</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Voer het directe pad naar een database in:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Let op: een of meer van de geselecteerde klanten hebben een of meer actieve eindberekeningsfactoren.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Let op: de geselecteerde klant heeft een of meer actieve eindberekeningsfactoren.   Klik hier om de "Eindberekening" te openen.</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Let op: deze wijzigingen zijn globaal en hebben invloed op andere werkplannen, ruimten, basismodellen en de gegevens die ze gebruiken...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Klik op de knop "Herstellen" om de geselecteerde database met de gekozen opties te herstellen.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Lees het resultaat van het herstel in dit logboek</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Verminder het aantal om aanvullende informatie te kunnen selecteren.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Kies een geldig databasepad.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Selecteer een gebruikersdatabase of een klantendatabase.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Selecteer een of meer opties die bij het herstel van de klantendatabase gecontroleerd/gecorrigeerd moeten worden.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Even geduld, de gegevens worden
geladen en uitgeklapt.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Even geduld... tellen...</translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Wijs met de muis een rij aan en druk op de puckknop die deze moet uitvoeren.</translation>
    </message>
    <message>
        <source>Policy Editor</source>
        <translation>Beleidseditor</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Plaatsing</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Plaatsing van de symbolen bij het toewijzen aan ruimten.</translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadres</translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Afdruksecties</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Voorbereiden op update-import (werkstatus: "Onbekend")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Gegevens voorbereiden...    Even geduld....</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aanwezig</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Druk op Ctrl+%1 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Druk op Ctrl+1 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Druk op Ctrl+2 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Druk op Ctrl+3 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Druk op Ctrl+4 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Druk op Ctrl+5 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Druk op Ctrl+6 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Druk op Ctrl+7 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Druk op Ctrl+8 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Preview Basis set</source>
        <translation>Voorbeeld basisset</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Afdrukvoorbeeld...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Vorige %1</translation>
    </message>
    <message>
        <source>Previous group</source>
        <translation>Vorige groep</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Vorig niveau</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Vorig zichtbaar item</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primair</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>&amp;Meervoudige selectie naar PDF afdrukken ...</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Afdrukken ...</translation>
    </message>
    <message>
        <source>Print Basis set</source>
        <translation>Basisset afdrukken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Afdruk&amp;voorbeeld ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Sectie afdrukken (naar PDF)</translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Geselecteerde lijstitems naar afzonderlijke PDF-bestanden afdrukken</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Afdrukbaar - Het PDF-bestand kan worden afgedrukt.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Afgedrukt vóór inspectie</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspectieresultaat afgedrukt</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Afgedrukt met Kalvora, versie # van Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Drukt tekeningen af</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Code met voorrang, huidige periode</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Code met voorrang, periode 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Code met voorrang, periode 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Code met voorrang, periode 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Taken prioriteren</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Taak met prioriteit 1</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Taak met prioriteit 2</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Taak met prioriteit 3</translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Vertaalbestand van het probleemdomein</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemen met het gekozen databasepad.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod. gem.</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Productversie: </translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Productversie: %1</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Product.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Productieoppervlakte</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Productie, #/uur</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Productie, #/uur (dagelijks gemiddelde)</translation>
    </message>
    <message>
        <source>Production, area/hour</source>
        <translation>Productie, oppervlakte/uur</translation>
    </message>
    <message>
        <source>Production, area/hour (average daily)</source>
        <translation>Productie, oppervlakte/uur (daggemiddelde)</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Productie, m²/uur</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Productie, m²/uur (dagelijks gemiddelde)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programma 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programma 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programma 1, met voorrang</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programma 1, tekst</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programma 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programma 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programma 2, met voorrang</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programma 2, tekst</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programma 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programma 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programma 3, met voorrang</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programma 3, tekst</translation>
    </message>
    <message>
        <source>Program Info</source>
        <translation>Programma-info</translation>
    </message>
    <message>
        <source>Program Symbols</source>
        <translation>Programmasymbolen</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Programmasymbolen.........</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programmatekst 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programmatekst 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programmatekst 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programma-alternatief 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programma-alternatief 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programma-alternatief 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programmacode</translation>
    </message>
    <message>
        <source>Program code, period %1</source>
        <translation>Programmacode, periode %1</translation>
    </message>
    <message>
        <source>Program key</source>
        <translation>Programmasleutel</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programmasleutel - periodelengte: %1</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programmalocatie:</translation>
    </message>
    <message>
        <source>Program text, period %1</source>
        <translation>Programmatekst, periode %1</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmatype</translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>Er is een programma-update beschikbaar.&#13;
&#13;
Nu bijwerken?</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation>Programmacodebeschrijving</translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation>Programmacodebeschrijvingen</translation>
    </message>
    <message>
        <source>Programcode info</source>
        <translation>Programmacode-info</translation>
    </message>
    <message>
        <source>Programcode texts, Period %1</source>
        <translation>Programmacodeteksten, periode %1</translation>
    </message>
    <message>
        <source>Programcodes</source>
        <translation>Programmacodes</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Programmacodes (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Programmacodes (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Programmacodes (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes, Period %1</source>
        <translation>Programmacodes, periode %1</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programmabestanden:</translation>
    </message>
    <message>
        <source>Programs, Period %1</source>
        <translation>Programma's, periode %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschappen...</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>&amp;Eigenschappenindeling ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Eigenschappenindeling</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>De eigenschappenindeling is te groot</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Eigenschappenlijst</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Kwal.</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Kwal.insp.</translation>
    </message>
    <message>
        <source>Qual.profile</source>
        <translation>Kwal.profiel</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Kwaliteitsinspectie:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Kwaliteitsniveau</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation>Kwaliteitsprofielkoppeling</translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Kwaliteitsprofiel(en)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kwaliteitsprofielen</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Kwaliteits-id</translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Kwaliteitsinsp.</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kwaliteitsinspectie</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Kwaliteitsnaam</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Quality profile connection</source>
        <translation>Kwaliteitsprofielkoppeling</translation>
    </message>
    <message>
        <source>Quality profile id</source>
        <translation>Kwaliteitsprofiel-id</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Naam kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kwaliteitsprofielen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Snelle toegang (opgeslagen)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TEKSTANKER HERSTELLEN</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation>OMKEREN - acceptatie ligt buiten het gekozen bereik</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Willekeurig - op alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Willekeurig - op gekozen</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Willekeurig - op niet-toegewezen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Read To File</source>
        <translation>Naar bestand lezen</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Lees over de nieuwe functies op de homepage van Brinlow.&#13;
Deze informatie wordt regelmatig bijgewerkt.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lezen/schrijven</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Lezen ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Het opnieuw opbouwen is mislukt.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Het opnieuw opbouwen is gelukt.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Herbouw:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Opnieuw opbouwen</translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Record-ID   :%1&#13;
&#13;
Gebruikers-ID :%2&#13;
Niveau      :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Basismodellen &amp;herberekenen ...</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Meerdere keren herberekenen/kalibreren voor een nauwkeurige berekening, met behoud van de huidige waarden op vergrendelde niveaus.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Herberekenen</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Herberekenen   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Herberekenen (%1 klanten)</translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Huidig &amp;niveau herberekenen ...</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in all basissets.</source>
        <translation>Alle basismodellen in alle basissets herberekenen.</translation>
    </message>
    <message>
        <source>Recalculate all basismodels in basisset.</source>
        <translation>Alle basismodellen in de basisset herberekenen.</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Oppervlakte herberekenen uit tekeninggegevens van geselecteerde ruimte(n)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Klant %1/%2 herberekenen</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Klant %1/%2 herberekenen - OVERGESLAGEN (geen plantype gekozen)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Herberekenen vanuit CAD</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Niveau herberekenen bij toewijzen/verwijderen</translation>
    </message>
    <message>
        <source>Recalculate the selected basismodels.</source>
        <translation>De geselecteerde basismodellen herberekenen.</translation>
    </message>
    <message>
        <source>Recalculating</source>
        <translation>Herberekenen</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Herberekenen 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Herberekenen %1: %2</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Herberekeningsfunctie</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Herberekeningslus voltooid (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Voortgang van de herberekening</translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Basismodelinfo opnieuw ophalen</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Vloermethoden opnieuw ophalen</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Serviceprofielinfo opnieuw ophalen</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Standaard terugzetten</translation>
    </message>
    <message>
        <source>Recall following informations</source>
        <translation>Volgende gegevens ophalen</translation>
    </message>
    <message>
        <source>Recall will affect all customer related levels!&#13;
Is that correct?</source>
        <translation>Het ophalen heeft invloed op alle klantgerelateerde niveaus!&#13;
Klopt dat?</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recent/huidig</translation>
    </message>
    <message>
        <source>Recently selected customer databases</source>
        <translation>Recent geselecteerde klantendatabases</translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Verminderd</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verwijzing</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Vernieuwingsinterval</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Vernieuwingsinterval (0: info wordt NIET naar andere gebruikers gestuurd)</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Rasterlijst en gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Tekening vernieuwen</translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Vernieuwings-/actiebalk. In-/uitschakelen door erop te klikken of wijzig de instellingen in de gebruikersopties.</translation>
    </message>
    <message>
        <source>Regarding</source>
        <translation>Betreft</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Regionummer</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regio's</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Oorspronkelijk eindberekende tijd opnieuw gebruiken voor een nieuwe herberekening.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Afkeuren</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation>Ruimte afkeuren</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afgekeurd</translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation>Afkeuringsbereik</translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation>Afkeuringsvoorwaarden:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Reload data</source>
        <translation>Gegevens opnieuw laden</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Standaardwaarden voor dit optieblad opnieuw laden.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Loongerelateerde kosten op niet-vergrendelde kostenwaarden opnieuw laden.</translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>In aanmaakmodus blijven tot Escape/annuleren...</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Opmerking 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Opmerking 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Opmerkingen/commentaar</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Wachtwoord onthouden</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Externe gast</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Externe gast ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Service op afstand</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Object Duplicates From Selected BasisModel(s)</source>
        <translation>Dubbele objecten uit geselecteerde basismodel(len) verwijderen</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Duplicaten van unieke ID verwijderen</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Beschadigde eigenaar-ID's van afdelingen verwijderen</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Beschadigde niveauafdelingen en koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Beschadigde niveaus verwijderen</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Beschadigde werkplannen en koppelingen verwijderen</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Raster van het gekozen type verwijderen uit de ruimten waarop met het penseel wordt geklikt.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Markering als resultaatveld verwijderen</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Selectie van specifieke werkplannen opheffen.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Beschadigde niveaus uit de database verwijderen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Koppeling van het plan naar de niveausom verwijderen</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Indexen van geselecteerde niveaus hernummeren</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Heropend voor invoer</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Klantendatabase herstellen (huidige)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Database herstellen</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Gebruikersdatabase herstellen (huidige)</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Vloerrelaties van het basismodel herstellen</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Vloerrelaties van het basismodel herstellen    (deze optie kost veel tijd)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Klantendatabase herstellen  (geregistreerde klantgegevens)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Klantendatabase herstellen?</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Relaties tussen object en objectset herstellen</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Relatie tussen objecten en objectsets herstellen</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Vloerrelaties van de ruimten herstellen</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Gebruikersdatabase herstellen</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Gebruikersdatabase herstellen?</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Autoinc-index hersteld</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Bezig met herstellen, even geduld...</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace Object(s) Type Relation(s)</source>
        <translation>Typerelaties van object(en) vervangen</translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Alle elementen vervangen</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Element vervangen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Rapporttekeningen</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportindelingen:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnaam</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportindelingen</translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Weerg.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation>Definitie van de eis</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Positie van het hoofdvenster van "Kalvora" herstellen</translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Pictogramstatus herstellen</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Tijd herstellen</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Tijd van geselecteerde klant herstellen</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Tijd van geselecteerd niveau herstellen</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Alle opties naar standaard herstellen</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Alle opties herstellen...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Kleuren terugzetten naar DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Wachtwoord van gebruiker %1 herstellen</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Instellingen herstellen</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Tekstanker van geselecteerde ruimte(n) herstellen</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>De tijd- en kostencijfers van "%1" en alle onderliggende niveaus herstellen? Er wordt niets herberekend.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>De tijd- en kostencijfers van "%1" herstellen? Er wordt niets herberekend.</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Voor het herstellen van een wachtwoord is de dagcode van Brinlow nodig.&#13;
Wilt u doorgaan?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Wachtwoord wordt hersteld</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Resolutie: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Resultaatveld</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Resultaatveld...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Resultaatvelden</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultaat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultaten van het gegevenshersteltool van Kalvora</translation>
    </message>
    <message>
        <source>Resume Sync</source>
        <translation>Synchronisatie hervatten</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Gecontroleerd</translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revisie-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisiedatum</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechterknop</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation>Risicopunten</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Ruimtecategorieën (basismodellen)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Ruimtegroep(en)</translation>
    </message>
    <message>
        <source>Room Grouping/Sorting</source>
        <translation>Groepering/sortering van ruimten</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Ruimtegroepen</translation>
    </message>
    <message>
        <source>Room Grp.</source>
        <translation>Ruimtegr.</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Ruimte-info</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Ruimte-infovenster</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Ruimtedeel</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Ruimtegrootte</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Lay-outs ruimtetekst</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Ruimteteksten</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Ruimteteksten.....</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Aantal ruimten</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Aantal ruimten m/tijd</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Teksten op de ruimtetekening</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Ruimtegroepfactor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Ruimtegroepen</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Ruimte-info</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Ruimte-informatie</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Ruimtenummer</translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Ruimtedeel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Ruimteteksten</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Ruimten</translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Voor inspectie gekozen / geïnspecteerde ruimten</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Ruimten onaantastbaar</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Er konden geen ruimten worden gemaakt uit de DXF-laag:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Er zijn ruimten gemaakt uit de lagen:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation>Ruimten+</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Schoonmaakdagen naar links roteren</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Schoonmaakdagen naar rechts roteren</translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Het werk naar links verschuiven.&#13;
&#13;
In combinatie met:&#13;
[Shift] voor het verschuiven van de inventaris&#13;
[Ctrl]   voor het verschuiven van de vloer&#13;
&#13;
[Ctrl] + [Shift]  voor het verschuiven van vloer en inventaris</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Het werk naar rechts verschuiven.&#13;
&#13;
In combinatie met:&#13;
[Shift] voor het verschuiven van de inventaris&#13;
[Ctrl]   voor het verschuiven van de vloer&#13;
&#13;
[Ctrl] + [Shift]  voor het verschuiven van vloer en inventaris</translation>
    </message>
    <message>
        <source>Rotate thorough floor left</source>
        <translation>Grondig vloer naar links roteren</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Grondig vloer naar rechts roteren</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Grondig vloer/inventaris naar links roteren</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Grondig vloer/inventaris naar rechts roteren</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Grondig inventaris naar links roteren</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Grondig inventaris naar rechts roteren</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Gedraaid (niet aan te raden)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotatie</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Rondenr. en naam voor periode %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rondenr. en naam voor periode %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rondenr. en naam voor periode %1 (ONBEKEND)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Afronding</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Aantal rijen</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Aantal rijen...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Rijhoogte</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Rijhoogte...</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-stroombesturing invoer</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Liniaal</translation>
    </message>
    <message>
        <source>Run repair</source>
        <translation>Herstel uitvoeren</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Selectie uitvoeren</translation>
    </message>
    <message>
        <source>Runtime settings</source>
        <translation>Runtime-instellingen</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Runtime-instellingen.........</translation>
    </message>
    <message>
        <source>S&amp;elect "all"</source>
        <translation>"&amp;Alles" selecteren</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>&amp;Periode kiezen</translation>
    </message>
    <message>
        <source>S&amp;elect all</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>ALLES DOORZOEKEN</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-database-uitwisseling (*.sde);;Alle bestanden(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-verificatie</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Opties voor de SQL-versie</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SOM</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TOESLAGTIJD</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Lonen ...</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Lonen</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Loon</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Loon...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation>Monstername</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Opslaan   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Adresgegevens opslaan</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Contactgegevens opslaan</translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Fouten in bestand opslaan</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Objectgegevens opslaan</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Opslaan in snelref.</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Alle wijzigingen van de optiewaarden opslaan.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Opslaan als standaard</translation>
    </message>
    <message>
        <source>Save as system Sheet...</source>
        <translation>Opslaan als systeemblad...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Categoriegegevens opslaan.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Object opslaan</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Zoeklijst opslaan</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Zoekprofiel opslaan,
op schijf of
op de knoppen voor snelzoekprofielen.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Gegevens over toeslagtijd opslaan.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Opslaan op schijf</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Op schijf opslaan...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Opslaan in snelref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Opslaan in weergaveref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Schalen 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Schalen 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Schalen 15%</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Schaal 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Schalen 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Schalen 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Schalen 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Schalen 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Schalen met liniaal (geselecteerde tekeningdelen)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Tekening schalen</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Niveaugraphics schalen</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Gemarkeerde tekeningdelen schalen</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Gekozen niveauafbeeldingen schalen</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Schalen op oppervlaktemeting:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Schalen op oppervlakte van de gemarkeerde ruimte:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Schaalfactor</translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Schaalt de niveaugraphics</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>De schaal moet tussen 1:25 en 1:5000 liggen</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Selectie schalen op percentage:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Selectie schalen op schaalwaarden:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Gekozen delen van de tekening schalen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Zoekbestanden (*.seh);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Zoeken naar PDOXUSRS.LCK-bestanden</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Zoeken naar PDOXUSRS.NET-bestanden</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Zoeken vanaf</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Zoekinformatie</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Zoeklijst</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Het zoekprofiel is te diep genest</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Het zoekprofiel is te groot</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Zoekresultaat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>De zoekwaarde is geen getal</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Inactieve gebruikers zoeken.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundair</translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Tabblad secundaire info zichtbaar?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Sectie-indelingen</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Sectielay-outs.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Sectie-info</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lijst met sectielay-outs</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Sectielay-outs</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Sectienaam</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Sectiegereedschap</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secties</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Selecteer het "TabCon"-stuurprogramma of de communicatiepoort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle selecteren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Niets selecteren</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Niets selecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Alle zichtbare ruimten &amp;selecteren</translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Assistent(en) kiezen</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation>Basismodel(len) selecteren</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Database kiezen</translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Afdeling(en) kiezen, type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Vloertype(n) kiezen</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Hygiënisch ruimtetype(n) kiezen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation>Afzonderlijk selecteren</translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Inspecteur(s) kiezen</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>NIR-hygiëneprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Onderliggende gebouwverdiepingen uit huidige selectie selecteren</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Onderliggende gebouwen uit huidige selectie selecteren</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Onderliggende klanten uit huidige selectie selecteren</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Onderliggende ruimten uit huidige selectie selecteren</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Alleen ACTIEVE ruimten selecteren (huidige selectie beperken)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Alleen INACTIEVE ruimten selecteren (huidige selectie beperken)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Alleen ruimten selecteren (huidige selectie beperken)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Kwaliteitsprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Ruimtegroep(en) kiezen</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Serviceprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Leidinggevende(n) kiezen</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Team(s) kiezen</translation>
    </message>
    <message>
        <source>Select Workplan(s)</source>
        <translation>Werkplan(nen) selecteren</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Kies een Paradox-database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Kies een doelmap</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Kies een map voor de documenten van klanten</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Kies een map voor de afbeeldingen/foto's van klanten</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Kies een bestandsnaamopmaak</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Een afbeelding selecteren.</translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Huidige periode kiezen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Alles selecteren mislukt: %1</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Alles selecteren met beschikbare tijd in de werkdelen van het werkplan</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Alles selecteren met beschikbare werkdelen van het werkplan</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Kies een objecttype:</translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Kiezen als standaard/gebruikte digitizer</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Klantendatabase selecteren</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Locatie van de klantendatabase selecteren</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Database selecteren</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Databaseverbinding kiezen</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Informatie kiezen:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Taal kiezen</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Opties selecteren</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Zoekopdracht kiezen</translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Subtype bij het rastertype kiezen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation>Kies de vinkjes die nodig zijn voor acceptatie:</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Kies het pad voor de systeembestanden van Kalvora.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Kies het pad voor de gebruikersbestanden van Kalvora.</translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation>Kies het afkeuringspunt:</translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation>Kies de afkeuringswaarden voor de vinkje(s):</translation>
    </message>
    <message>
        <source>Select user database</source>
        <translation>Gebruikersdatabase selecteren</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Locatie van de gebruikersdatabase selecteren</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Werkplan selecteren...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Werkplannen kiezen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Geselecteerde database:</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Gekozen werksoort en schoonmaakronde</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation>Geselecteerd en hoger in de lijst</translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation>Geselecteerd en lager in de lijst</translation>
    </message>
    <message>
        <source>Selected conversion points</source>
        <translation>Geselecteerde conversiepunten</translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Gekozen ruimte(n) (op de tekening)</translation>
    </message>
    <message>
        <source>Selected tasks.</source>
        <translation>Geselecteerde taken.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Geselecteerd werkplan</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation>Selectiepunten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Verzonden naar apparaatserver</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Verstuurt de gegevens van de tabbladen Algemeen en Geavanceerd naar de gekozen COM-poort.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Gescheiden alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Gescheiden pgm.</translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Aparte tri&amp;mtijd</translation>
    </message>
    <message>
        <source>Serv.profile</source>
        <translation>Serv.profiel</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servernaam:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Service-info</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Koppeling met serviceprofiel</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation>Serviceprofielselectie</translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofiel(en)</translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofielen</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-id</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Serviceniveau</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicenaam</translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Naam serviceprofiel</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofiel-id</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Tabblad serviceprofiel zichtbaar?</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofielen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Set Additional Requirements Connection For Selected Basismodel(s)</source>
        <translation>Koppeling aanvullende eisen voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Alle factoren instellen op</translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Alternatieve naam van SQL-gebruikersdatabase instellen</translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Kalibratie instellen</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Kleurthema %1 toepassen</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Factor instellen op</translation>
    </message>
    <message>
        <source>Set Holidays To Zero</source>
        <translation>Feestdagen op nul zetten</translation>
    </message>
    <message>
        <source>Set Hygienic Room Type For Selected Basismodel(s)</source>
        <translation>Hygiënisch ruimtetype voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set NIR (Primary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-profiel (primair) voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set NIR (Secondary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-profiel (secundair) voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set NIR (Tertiary) Profile For Selected Basismodel(s)</source>
        <translation>NIR-profiel (tertiair) voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set Room Group For Selected Basismodel(s)</source>
        <translation>Ruimtegroep voor geselecteerde basismodel(len) instellen</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Alle frequenties op gem. dagelijkse handelingen zetten</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Gegevens op niveau instellen bij keuze van een basismodel.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Gegevens op niveau instellen bij keuze van een serviceprofiel.</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Standaardwaarden instellen</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Digitizerknoppen instellen</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Vloertype en methoden instellen (bij nieuwe niveaus)</translation>
    </message>
    <message>
        <source>Set info to the following plantype(s)</source>
        <translation>Info instellen voor de volgende plantype(n)</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>Naam instellen</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Willekeurige kleuren/patronen op alle rasters zetten</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Willekeurige kleuren/patronen op het gekozen raster zetten</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>De gevoeligheid van de bewegingen van de digitizermuis instellen.</translation>
    </message>
    <message>
        <source>Set this time to all other days</source>
        <translation>Deze tijd voor alle andere dagen instellen</translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>NIR-hygiëneprofielen instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Frequentieprofielen instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Inrichtingsniveau instellen/wijzigen</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Hygiënisch ruimtetype instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Naam instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Parameterwaarden instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Programmacodes instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Kwaliteitsprofiel instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Serviceprofiel-id instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Korte naam instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Raamparameterwaarden instellen/wijzigen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Instellingen, gebruikersgebonden</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Schaduw links</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Schaduw rechts</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Bladen</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Ploegrondes</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Rondes ploegenwerk</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Ploegenwerk</translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>&amp;Tekst op werkbalkknoppen tonen</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Korte omschrijving</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Korte id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Korte notitie</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation>Korte naam/kolomnaam</translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Moeten niveaus met werkstatus "Nieuw" deze status behouden?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Show Classic Free Time Coloring</source>
        <translation>Klassieke kleuring van vrije tijd tonen</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Klassieke weergave van ruimtetijd tonen</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>ID tonen</translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Infopictogrammen tonen</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Niveaupictogrammen tonen</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Naam tonen</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Alleen weekplanningsinfo tonen bij specifieke filtering</translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Gekoppelde afbeeldingen tonen</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Tekst tonen als</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Tijd/&amp;kosten tonen als</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Tijd/kosten tonen als</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Werkstatuspictogrammen tonen</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Een 'nulteken' tonen als de waarde nul is.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Waarschuwingssymbool tonen op het pictogram van klantopties</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Alle rasters tonen</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Alle taken tonen</translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Aantal per rasterelement tonen.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Aantal op elk raster tonen</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Oppervlakte per rasterelement tonen.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Oppervlakte op elk raster tonen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Tonen als</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Toewijzing vóór inactiviteit tonen</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Lege markering tonen</translation>
    </message>
    <message>
        <source>Show connected work-/objecttypes</source>
        <translation>Gekoppelde werk-/objecttypen tonen</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Vaste/betaalde tijd tonen</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Vrije/beschikbare tijd tonen</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Hulplijnen tonen</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Tips in de lijstweergave tonen.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Uren tonen, ook als de waarde nul is.</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Inactieve markering tonen</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Info tonen:</translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Nieuwste versiegeschiedenis tonen ...</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Niet-geverfde rasters tonen</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation>Alleen gebruikte taken tonen</translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Geverfde rasters tonen</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Pop-upwaarschuwing tonen</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Versiegeschiedenis tonen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Synchronisatiemap tonen</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Tekst tonen als</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Trimronde-ID tonen</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Trimtekst tonen  (uit de klantinstellingen)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Gebruikte / alle tonen</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Gebruikte/geplande tijd tonen</translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Waarschuwing tonen door het pictogram van klantopties te laten knipperen</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>x- en y-as tonen</translation>
    </message>
    <message>
        <source>Show...</source>
        <translation>Tonen...</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Getoonde trim&amp;rondes</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Weergegeven als gemiddelde dagelijkse oppervlakte en tijd.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Getoond als tekst</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Weergegeven als totale dagelijkse oppervlakte en tijd.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Getoonde gegevens:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Getoonde taken</translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Getoonde tijdsperiode</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Getoonde trimronde</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Getoonde trimronde&#13;
(gebruik [Shift]+knop om er meer te selecteren)</translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Afsluiten...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Viziercursor</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation>Eenvoudige rekengegevens, minuten</translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Eenvoudige tijdgebaseerde gegevens</translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Eenvoudige weergave van gegevens.</translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Enkel vet</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkele lijn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Grootte %1</translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Grootte %1 pt</translation>
    </message>
    <message>
        <source>Skift fra nuværende plantype %1</source>
        <translation>Wijzigen van huidig plantype %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Plantype wijzigen</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Alle objecten verwijderen</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Kleine ruiten</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Kleine ruiten</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Vastzetten op &amp;raster</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Vastzetten op &amp;hulplijnen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Uitlijnen op raster</translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Uitlijnen op hulplijnen</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Enkele</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Enkele koppelingen tussen de klant en de kengetallen ontbreken!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Sommige instellingen die nodig zijn om de klant te berekenen, ontbreken.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sorteren op &amp;index</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sorteren op &amp;naam</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sorteren op n&amp;ummer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Ruimtedeel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Ruimten</translation>
    </message>
    <message>
        <source>Spanis&amp;h</source>
        <translation>&amp;Spaans</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciaal</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Speciale functies</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Speciaal steekproefplan (gezamenlijk)</translation>
    </message>
    <message>
        <source>Special options?</source>
        <translation>Speciale opties?</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Speciale trimrondes</translation>
    </message>
    <message>
        <source>Specials</source>
        <translation>Speciaal</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Specifiek voor %1</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Verdeling</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Voorj.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Spring Clean</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Spring Cleaning Method %1</source>
        <translation>Voorjaarsschoonmaakmethode %1</translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Voorjaarsschoonmaakwerk</translation>
    </message>
    <message>
        <source>Spring Cleaning, Method %1</source>
        <translation>Voorjaarsschoonmaak, methode %1</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Voorjaarsschoonmaak m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Voorjaarsschoonmaak, gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Voorjaarsschoonmaak, gemiddelde dagelijkse tijd</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Voorjaarsschoonmaak, methode 1, id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Voorjaarsschoonmaak, methode 1, naam</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Voorjaarsschoonmaak, methode 2, id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Voorjaarsschoonmaak, methode 2, naam</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Vierkante cursor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Standard - 5</source>
        <translation>Standaard - 5</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standaardmethode</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standaardgegevens</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standaard afgerond</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standaard afgerond (min. 1)</translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standaardinstelling</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standaardwerk op trimrondes</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standaarden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Beginuur: %1&#13;Einduur: %2</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Berekening starten</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Herberekening starten</translation>
    </message>
    <message>
        <source>Start recalculation</source>
        <translation>Herberekening starten</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation>Herberekening van basismodellen wordt gestart.</translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Herberekening van niveaus wordt gestart.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Herberekening van werkplannen wordt gestart.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Provincie/land</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status for shown data</source>
        <translation>Status van getoonde gegevens</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Status&amp;balk</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>Status...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Std.-lettertype</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbits</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Berekening stoppen</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Herberekening stoppen</translation>
    </message>
    <message>
        <source>Stop recalculation</source>
        <translation>Herberekening stoppen</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratificatieplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>De tekenreekslijst staat geen duplicaten toe</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Naamtoevoeging</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation>Aftrekken van de oppervlakte van de ruimte bij het berekenen van de vloertijd.</translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Herberekening voorstellen bij wijzigen van klantopties</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Somdetails, eigen</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Somdetails, totaal</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Aanv</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Leidinggevende(n)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Leidinggevenden</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Aanvullende tijd-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Naam aanvullende tijd</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Aanv.</translation>
    </message>
    <message>
        <source>Supp. Time</source>
        <translation>Toeslagtijd</translation>
    </message>
    <message>
        <source>Supp. time</source>
        <translation>Toeslagtijd</translation>
    </message>
    <message>
        <source>SuppTime</source>
        <translation>Toeslagtijd</translation>
    </message>
    <message>
        <source>Suppl.</source>
        <translation>Toesl.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Toeslagtijd</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Aanvullende tijd</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation>Toeslagtijdset</translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Aanvullende tijd</translation>
    </message>
    <message>
        <source>Supplementary time method</source>
        <translation>Toeslagtijdmethode</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation>Oppervlaktevuil</translation>
    </message>
    <message>
        <source>Swedich long date</source>
        <translation>Zweedse lange datum</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Zweedse korte datum</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Wisselen tussen perioden en tijd/kosten.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Wisselen tussen perioden.</translation>
    </message>
    <message>
        <source>Symbol layers</source>
        <translation>Symboollagen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symbolen en tekens</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symbolen en tekens.........</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synchronisatieactie</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Gegevens synchroniseren met externe bron ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synchronisatie-instellingen</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synchronisatiemethode</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Instellingen synchroniseren</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>Systeem &amp; databaseopties</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Systeeminfor&amp;matie ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeeminformatie...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Systeemopties - digitizerinstellingen.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systeemopties - overig.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systeemopties.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systeeminstellingen:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Het systeemgegevensbestand ontbreekt!</translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Systeembestanden</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Locatie van systeembestanden</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Locatie van systeembestanden:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informatie over het pad van systeembestanden</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systeemrelatie</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>Systeeminstellingen</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systeemblad</translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tijdtabel ...</translation>
    </message>
    <message>
        <source>T.P1</source>
        <translation>T.P1</translation>
    </message>
    <message>
        <source>T.P1t</source>
        <translation>T.P1t</translation>
    </message>
    <message>
        <source>T.P2</source>
        <translation>T.P2</translation>
    </message>
    <message>
        <source>T.P2t</source>
        <translation>T.P2t</translation>
    </message>
    <message>
        <source>T.P3</source>
        <translation>T.P3</translation>
    </message>
    <message>
        <source>T.P3t</source>
        <translation>T.P3t</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  tabblad Secundaire info</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  tabblad Vloerinfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  tabblad Serviceprofiel</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  tabblad Adressen</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  tabblad Contacten</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  tabblad Notities</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>De tabel kan niet opnieuw worden opgebouwd.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>De tabel heeft geen structuurfout.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>De tabel moet handmatig opnieuw worden opgebouwd.</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Overgenomen uit de kalender</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Overgenomen uit de instellingen van de klant (werksoort).</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Taakgebaseerde kostengegevens</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Taakgebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Taken gedeeltelijk geselecteerd door andere werkplannen.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Taken geselecteerd door andere werkplannen.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Team(s)</translation>
    </message>
    <message>
        <source>Team/Group Information</source>
        <translation>Team-/groepsinformatie</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Temp basismodel</source>
        <translation>Tijdelijk basismodel</translation>
    </message>
    <message>
        <source>Template files location:</source>
        <translation>Locatie van sjabloonbestanden:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Tijdelijk naar de specifieke selectie noemen?</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>Tertiair</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Testfuncties (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfuncties 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfuncties (QX OUD)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>ZVR Cloud testen</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Testgebied</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test van de digitizerinstellingen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Tekst erna:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Tekst ervoor:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstindeling</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Tekstlay-outs</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Tekst na ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Tekst vóór ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Tekstinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Tekstlay-outs</translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Teksten gegroepeerd</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Teksten en sortering</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Teksten en sortering.........</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Teksten, lang</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Teksten, deels kort</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Teksten, kort</translation>
    </message>
    <message>
        <source>Texts. short</source>
        <translation>Teksten. kort</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 naam</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 naam</translation>
    </message>
    <message>
        <source>Th. floor</source>
        <translation>Grond. vloer</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Grond. inv.</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Het bestand van de "snelstartgids" ontbreekt.&#13;
&#13;
Neem contact op met Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>De gebouwen</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>De klant</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>De klantendatabase bestaat NIET&#13;
Kies een andere&#13;
&#13;
Database: %1</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>De verdiepingen</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>De helpfuncties zijn nog niet in het programma geïmplementeerd&#13;
Gebruik de handleiding in het hoofdmenu [Help] -&gt; [Handleiding...]</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>De lay-out ontbreekt; kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>De naam mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation>Het resultaatveld bestaat op dit blad of op een van de subbladen!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Het aantal gebruikte plantypes.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Het programma wordt afgesloten!
&#13;
&#13;Neem contact op met uw systeembeheerder.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>De wijziging kan niet ongedaan worden gemaakt terwijl gegevens worden opgeslagen.&#13;
Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>De dagcode was onjuist</translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>De verbinding met de server is niet open</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>De verbinding met de gebruikersdatabase is gewijzigd.&#13;
Het programma moet opnieuw starten...</translation>
    </message>
    <message>
        <source>The conversion file "%1" cannot be read.</source>
        <translation>Het conversiebestand "%1" kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The conversion file "%1" converts nothing.</source>
        <translation>Het conversiebestand "%1" converteert niets.</translation>
    </message>
    <message>
        <source>The conversion file renames the %1 "%2" to "%3", which does not exist.</source>
        <translation>Het conversiebestand hernoemt "%2" (%1) naar "%3", dat niet bestaat.</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>De huidige tijd</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>De huidige gebruiker heeft GEEN toegang tot kengetallen.
&#13;Dit omvat details over tijd en kosten.
&#13;Daarom zijn deze gegevens niet zichtbaar.</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>De databaseversie is te hoog. Werk het programma bij.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>De bestemming noemt geen database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>De map #s# met de database is gekopieerd en kan nu worden gekozen.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>De map %1 bestaat niet, de update kan niet doorgaan.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Het element bestaat al.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>De fout kan optreden wanneer de eigenaar van een object wordt verwijderd.</translation>
    </message>
    <message>
        <source>The exchange file %1 does not exist.</source>
        <translation>Het uitwisselingsbestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Het uitwisselingsbestand kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Het uitwisselingsbestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Het uitwisselingsbestand kon niet worden gelezen</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Het uitwisselingsbestand kon niet worden gelezen (de kolommenlijst)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Het uitwisselingsbestand kon niet worden gelezen (tabel %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Het uitwisselingsbestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Het uitwisselingsbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Het bestand %1 is geen database-uitwisselingsbestand.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>De volgende gebruiker(s) moet(en) zich afmelden:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Het lettertype "%1" kan niet worden verwijderd: de ruimtetekst "%2" van "%3" gebruikt het.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>De frequentie is ongeldig. Voer een geldige frequentie in.</translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>De index is niet uniek.&#13;
Kies een andere om de gegevens op te slaan.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>De taak is geëindigd met een onbekende fout.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Laag waarop de volgende toegewezen symbolen komen.</translation>
    </message>
    <message>
        <source>The level "%1 %2" refers to the %3 "%4", which does not exist.&#13;
Delete the connection?</source>
        <translation>Het niveau "%1 %2" verwijst naar een niet-bestaand element (%3 "%4").&#13;
De koppeling verwijderen?</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Het niveau heeft geen eigenaar</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>De niveau-eigenschap %1 heeft geen bijschrift</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Het handleidingbestand ontbreekt.&#13;
&#13;
Neem contact op met Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Het aantal gebruikte back-upsets. Bij het starten van het hulpmiddel voor databaseherstel wordt een back-up van de geselecteerde database gemaakt. Afhankelijk van het hier gekozen aantal maakt het systeem een nieuwe set of overschrijft het een bestaande.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>De online help is nog niet geïmplementeerd!
&#13;
&#13;Klik op OK om in plaats daarvan de handleiding te tonen.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>De eigenaar van de verwijderde objecten bestaat niet meer.</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Het wachtwoord van de nieuwe gebruiker is het standaardwachtwoord: %1&#13;
Vergeet niet het te wijzigen, nu of later.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Het pad voor de systeembestanden van Kalvora. In sommige versies hetzelfde als het programmapad. Maar om problemen in Windows Vista en 7 te voorkomen, kan het in een andere map staan.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Het pad voor de gebruikersbestanden van Kalvora.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>De afbeelding %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>De afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>De afbeelding is groter dan %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>De eerder gekozen map BESTAAT NIET MEER!&#13;
( # )</translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Het proces is geannuleerd!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Het programma kon geen verbinding maken met de server.
&#13;Oplossing: Controleer of de computer
&#13;met de server is verbonden en start het programma daarna opnieuw.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Het programma heeft vastgesteld dat er mogelijk een gebruiker bij de database is aangemeld,&#13;
zorg ervoor dat geen andere gebruiker is aangemeld voordat u verdergaat.&#13;
Deze fout kan het gevolg zijn van een eerdere onverwachte programmafout in&#13;
Kalvora. In dat geval kunt u veilig verdergaan.</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Het programma moet worden afgesloten om de taal te wijzigen.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Het programma draait al.&#13;
Het programma kan maar in één exemplaar worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>De client voor ondersteuning op afstand "%1" wordt niet gebruikt: het moet een uitvoerbaar bestand zijn dat alleen de eigenaar kan wijzigen.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Het herstel is voltooid en er waren fouten!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Het herstel is voltooid en er waren geen fouten!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>De tabellen met rapportonderdelen hebben geen velden FolderID en Name</translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Het rapport mag niet leeg zijn; kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>De ruimtetekstset "%1" kan niet worden verwijderd: de klant "%2" gebruikt hem.</translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>De zoekopdracht leverde niets op; probeer de zoekcriteria te beperken.
&#13;Een manier is om een van de criteria leeg te laten.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>De sectielay-out "%1" kan niet worden verwijderd: de sectie "%2" gebruikt hem.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>De geselecteerde database kan niet worden hernoemd!
&#13;Kies een andere database en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Het geselecteerde niveau heeft geen klantkoppeling.&#13;
Mogelijk omdat de gegevens uit een oud importbestand zijn geïmporteerd&#13;
(uit een eerdere versie van Kalvora).&#13;
&#13;
Maak een klant aan en sleep het gebouw of de gebouwen erop.&#13;
Dan kunnen de klantinstellingen worden gewijzigd.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>De geselecteerde server / database bestaat niet,
&#13;of u hebt er geen toegang toe.
&#13;
&#13;Pad: %1
&#13;
&#13;Druk op OK om met een andere te verbinden, of op Annuleren om af te sluiten!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>De geselecteerde gebruikersdatabase bestaat niet,
&#13;of u hebt er geen toegang toe.
&#13;
&#13;Pad: %1
&#13;
&#13;Druk op OK om met een andere te verbinden, of op Annuleren om af te sluiten!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>De server kan niet worden gewijzigd terwijl u bent aangemeld.
&#13;Meld u af en klik op de wijzigknop om de server te wijzigen</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Grootte van de symbolen bij het toewijzen aan ruimten.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>De bron noemt geen database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>De bronserver is niet gevonden.
&#13;Probeer een nieuwe database te kopiëren</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>De opgeslagen tekening van %1 bytes is te groot</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>De som hoort bij geen enkel niveau</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>De synchronisatie is mislukt.
&#13;De wijzigingen worden niet met andere gebruikers gesynchroniseerd en er kunnen gegevens verloren gaan
&#13;Oplossing: Controleer of de computer met de server is verbonden en
&#13;start het programma daarna opnieuw.
&#13;Foutmelding: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>De synchronisatieservice is niet actief!
&#13;Synchroniseren met andere gebruikers is niet mogelijk.
&#13;
&#13;De fout kan optreden als de server niet actief is of de service niet op de server is geïnstalleerd.
&#13;Neem contact op met uw IT-beheerder.
&#13;
&#13;Foutmelding: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>De update/back-up van #s# is mislukt!</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>De gebruikersdatabase heeft geen gebruikers.&#13;
Vraag de dagcode op bij Brinlow.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>De gebruikersindex bestaat al!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>De versie wordt niet meer ondersteund.&#13;
&#13;
Deze versie van Kalvora kan niet meer worden gedownload.&#13;
&#13;
Neem contact op met Brinlow.</translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation>Bij het inspecteren van een ruimte met Tulm kwaliteitsinspectie&#13;
en het openen van de lijst met aanvullende eisen&#13;
wordt deze aanvullende eis bij het verlaten van de ruimte&#13;
en het teruggaan naar de ruimtelijst in Tulm&#13;
met de standaardwaarde ingevuld, ook als de eis niet is ingevoerd.</translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Er is geen standaardlettertype gedefinieerd!</translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Er is geen gebruiker aangemeld!</translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Er is een nieuwe versie van het programma om te downloaden!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Er is geen gebruikerslijst.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Er is geen geldige koppeling tussen de set van dit basismodel en de objectset!&#13;
Wijzig de instellingen in de basisset.</translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation>Er lijkt een probleem te zijn met het "kalenderprofielbestand".&#13;
&#13;
Controleer de instellingen onder Systeem- &amp; databaseopties.</translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Er lijken problemen te zijn&#13;
bij het verwijderen van het huidige niveau!</translation>
    </message>
    <message>
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Deze tabellen zijn niet volledig geïmporteerd:
&#13;%1</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Deze klant moet opnieuw worden berekend.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Het ingevoerde wachtwoord is onjuist.  Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Deze functie is nog niet geïmplementeerd !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Deze functie schakelt het automatisch herberekenen uit wanneer een of meer ruimtegegevens worden gewijzigd. Ze is bedoeld voor gebruikers op netwerken met zeer beperkte bandbreedte en snelheid.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Deze functie werkt alle door het systeem gedefinieerde rapporten bij.
&#13;Als u enkele oorspronkelijke systeemrapporten hebt gewijzigd, kunnen deze naar hun oorspronkelijke vorm worden teruggezet.
&#13;Om dit in de toekomst te voorkomen, maakt u een kopie van het oorspronkelijke systeemrapport en plaatst u die in de gebruikersmap.
&#13;Breng de wijzigingen aan in deze kopie en gebruik die wanneer nodig.
&#13;Wilt u toch doorgaan met het bijwerken van de systeemrapporten?</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dit is GEEN klantendatabase, maar een gebruikersdatabase.  Zoek in plaats daarvan een klantendatabase.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dit is GEEN gebruikersdatabase, maar een klantendatabase.  Zoek in plaats daarvan een gebruikersdatabase.</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Dit is waarschijnlijk de eerste keer dat u dit programma start&#13;
met deze gebruikersdatabase.&#13;
Als dat klopt, zijn gebruikers-id en wachtwoord waarschijnlijk&#13;
&#13;
Gebruikers-ID: 9999&#13;
Wachtwoord: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Deze optie stelt alle eigenschappen van raamreiniging optimaal in voor deze werkzaamheden. Activeer dit alleen als raamreiniging het hoofdgebruik van Kalvora is.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Dit zou niet mogelijk moeten zijn  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Dit systeemgegevensbestand ontbreekt of staat niet in de map UserTemplate.&#13;
&#13;
Neem contact op met Brinlow.</translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Het programma wordt gesloten, doorgaan?</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grond. vloerdagen</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grond. inv.dagen</translation>
    </message>
    <message>
        <source>Tho.flo.days, act.per.</source>
        <translation>Grond. vloerdagen, huid. per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Grond. vloerdagen, periode 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Grond. vloerdagen, periode 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Grond. vloerdagen, periode 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Grond. inv.dagen, huid. per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Grond. inv.dagen, periode 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Grond. inv.dagen, periode 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Grond. inv.dagen, periode 3</translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grondig
dagen</translation>
    </message>
    <message>
        <source>Thorough 1</source>
        <translation>Grondig 1</translation>
    </message>
    <message>
        <source>Thorough 2</source>
        <translation>Grondig 2</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dagen grondige vloerreiniging</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dagen grondige inventarisreiniging</translation>
    </message>
    <message>
        <source>Thorough Method</source>
        <translation>Grondige methode</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Vloer grondig</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Vloer en inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Vloer of inv. grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Vloer of inv. grondig, gescheiden</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Vloer of inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Vloer of inventaris grondig, gesplitst</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Vloer of inventaris grondig, gescheiden</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Vloer of inventaris grondig, gescheiden, symbolen</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Vloer+inv. grondig</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grondig</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Grondige inventaris, lichte vloer</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Grondige inventaris, geen vloer</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Grondige inventaris, grondige vloer</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grondige meth.</translation>
    </message>
    <message>
        <source>Thorough method 1</source>
        <translation>Grondige methode 1</translation>
    </message>
    <message>
        <source>Thorough method 2</source>
        <translation>Grondige methode 2</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Grondig-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Grondig-2</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grondig werk aan: (NOG NIET GEÏMPLEMENTEERD)</translation>
    </message>
    <message>
        <source>Thousand and decimal separator</source>
        <translation>Duizend- en decimaalscheidingsteken</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Verscherpt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>Time &amp; Cost Details</source>
        <translation>Details van tijd &amp; kosten</translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation>Tijd 1</translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation>Tijd 2</translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation>Tijd 3</translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation>Tijd 4</translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation>Tijd 5</translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tijdtabel</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Tijddetails</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tijd per 2 weken</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tijd per 3 weken</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tijd per 4 weken</translation>
    </message>
    <message>
        <source>Time per clean.day</source>
        <translation>Tijd per schoonm.dag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tijd per schoonmaakdag</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tijd per halfjaar</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tijd per maand</translation>
    </message>
    <message>
        <source>Time per period</source>
        <translation>Tijd per periode</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tijd per kwartaal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tijd per week</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tijd per jaar</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tijdweergave</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tijd weergegeven.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Gebruikte tijd: %1</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tijd, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tijd, totaal</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tijd, trim</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tijd/kosten</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Details tijd/kosten</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tijd/kosten per &amp;2 weken</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tijd/kosten per &amp;3 weken</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tijd/kosten per &amp;4 weken</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tijd/kosten per &amp;halfjaar</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tijd/kosten per &amp;maand</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tijd/kosten per &amp;periode</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tijd/kosten per &amp;kwartaal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tijd/kosten per w&amp;eek</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tijd/kosten per &amp;jaar</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tijd/kosten per 2 weken</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tijd/kosten per 3 weken</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tijd/kosten per 4 weken</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tijd/kosten per halfjaar</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tijd/kosten per maand</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tijd/kosten per periode</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tijd/kosten per kwartaal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tijd/kosten per week</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tijd/kosten per jaar</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Tijd/dag</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tijd/ronde</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tijd/week</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tijd/jaar</translation>
    </message>
    <message>
        <source>Timer Behaviour.........</source>
        <translation>Timergedrag.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Timergedrag</translation>
    </message>
    <message>
        <source>Timeset</source>
        <translation>Tijdset</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation>Naar basismodel:</translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Op hoogte</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Op breedte</translation>
    </message>
    <message>
        <source>To Workplan:</source>
        <translation>Naar werkplan:</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To plantype(s)</source>
        <translation>Naar plantype(n)</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Om gegevens die u mogelijk hebt gewijzigd niet te overschrijven,&#13;
voegt deze import de systeemgegevens toe aan uw huidige gegevens.&#13;
Daardoor kunnen een of meer gegevens&#13;
na de import dubbel voorkomen.&#13;
&#13;
Wilt u doorgaan met het importeren van de systeemgegevens?</translation>
    </message>
    <message>
        <source>To room:</source>
        <translation>Naar ruimte:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagcode</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>Te weinig geschikte ruimten voor de steekproef, ontbrekend:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totaal %1</translation>
    </message>
    <message>
        <source>Total Area</source>
        <translation>Totale oppervlakte</translation>
    </message>
    <message>
        <source>Total Rooms</source>
        <translation>Totaal ruimten</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Totaal [%1%2]</translation>
    </message>
    <message>
        <source>Total days per year</source>
        <translation>Totaal aantal dagen per jaar</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Totale gebruikte tijd: %1</translation>
    </message>
    <message>
        <source>Total weeks per year</source>
        <translation>Totaal aantal weken per jaar</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Transparante ruimten</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Transparante achtergrondkleur</translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortering van boomteksten (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-afbeeldingen</translation>
    </message>
    <message>
        <source>Trim 1</source>
        <translation>Trim 1</translation>
    </message>
    <message>
        <source>Trim 2</source>
        <translation>Trim 2</translation>
    </message>
    <message>
        <source>Trim Method</source>
        <translation>Trimmethode</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimronde</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim meth.</translation>
    </message>
    <message>
        <source>Trim method 1</source>
        <translation>Trimmethode 1</translation>
    </message>
    <message>
        <source>Trim method 2</source>
        <translation>Trimmethode 2</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim niet gebruikt?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrondes</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimwerk</translation>
    </message>
    <message>
        <source>Trim-1</source>
        <translation>Trim-1</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 naam</translation>
    </message>
    <message>
        <source>Trim-2</source>
        <translation>Trim-2</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 naam</translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimgebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Trim:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Automatisch herberekenen UITSCHAKELEN</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Lagen in- en uitschakelen voor zichtbaarheid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type tekeningcursor</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Soort schaling</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>DE GEBRUIKER HEEFT HET LOPENDE HERSTEL GESTOPT....</translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>GEBRUIKERS-ID BESTAAT NIET.&#13;
Kies een andere....</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>De toewijzingsmodus kan niet worden gebruikt zolang de zichtbare tekeningdelen verder gaan dan "klant".&#13;
&#13;
Wijzig de zichtbare tekeningniveaus in het menu [Beeld] -&gt; [Zichtbare niveaus].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unassign selected 'room(s)'.</source>
        <translation>Toewijzing van geselecteerde 'ruimte(n)' opheffen.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Niet-toegewezen werk!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation>Onder:</translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Onderliggende, vanaf huidige positie</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Uniek ID</translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Uniek id  (automatisch gemaakt)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Op eenheid gebaseerd</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Eenheidskosten</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Eenheidstijd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Onbekende ref., kon niet worden toegevoegd</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Alle kosten vrijgeven</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Taak zonder prioriteit</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Onaangeroerd</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ongebruikt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Gemarkeerde oppervlakte- en omtrekvelden bijwerken (uit tekeninggegevens)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Gemarkeerde oppervlaktevelden bijwerken (uit tekeninggegevens)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Gemarkeerd omtrekveld bijwerken (uit tekeninggegevens)</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Statussen bijwerken</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>Systeemrapporten &amp;bijwerken</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>De update is gedownload.&#13;
&#13;
Wilt u nu bijwerken?&#13;
&#13;
Vergeet niet dat het programma momenteel is geïnstalleerd in&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Updategeschiedenis:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Systeemrapporten bijwerken ?</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Bijgewerkt uit bestand</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 bijwerken</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Bijwerken voltooid...</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Afdelingen van de niveaus bijwerken</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Weekplanning bijwerken</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Gegevens moeten worden bijgewerkt</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Database bijwerken</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>De gemarkeerde database upgraden - inclusief een back-up van de oorspronkelijke gegevens in een submap.</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>"%1" voortaan gebruiken als client voor ondersteuning op afstand?</translation>
    </message>
    <message>
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Gebruik de zoekfunctie van Kalvora om gewijzigde ID's te vinden door in de naam te zoeken op '(Check ID)*'.</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Gedefinieerde namen van ISO-codes gebruiken</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Gedefinieerde namen van symboollagen gebruiken</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Lokaal gebruiken</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Lokaal gedefinieerde freq. gebruiken</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Nummer (deurnr.) als primaire identificatie gebruiken (afdrukken).</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>De alternatieve contactnamen gebruiken</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>De alternatieve teksten voor inrichtingsniveau gebruiken</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>De alternatieve niveaunamen gebruiken</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>De klantgebonden ISO-codenamen gebruiken</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>De klantgebonden contactnamen gebruiken</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation>Deze als standaardmethode voor het object gebruiken.</translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Gebruik:  gebruikte niveaus</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Used Objectsets</source>
        <translation>Gebruikte objectsets</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Gebruikt door:</translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Gebruikte kalender</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Gebruikte tijd</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Wordt gebruikt om de standaardtoewijzing van werk toe te wijzen (object-/werktype)
Linksklikken om toe te wijzen, rechtsklikken om de toewijzing te verwijderen.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Gebruikte trimronde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Gebruikte trimrondes</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Gebruikt/alle</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Gebruikersgedefinieerd %1</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Gebruikersdefinitie 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Gebruikersdefinitie 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Gebruikersdefinitie 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Gebruikersdefinitie 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Gebruikersdefinitie 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Gebruikersdefinitie 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Gebruikersdefinitie 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Gebruikersdefinitie 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Gebruikersdefinitie 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Gebruikersdefinitie 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Gebruikers-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Gebruikersinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Gebruikers&amp;opties ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Gebruikersgebonden opties</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Afgebroken door gebruiker</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Het informatiebestand van de gebruikersdatabase bestaat niet!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Beheer van de gebruikersdatabase</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Gebruikersbestanden</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Locatie van gebruikersbestanden</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Locatie van gebruikersbestanden:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informatie over het pad van gebruikersbestanden</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Gebruikersindex</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>De gebruikersindex bestaat al!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Gebruikersindex:</translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Gebruikersgegevens</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>De gebruiker MAG gegevens NIET wijzigen</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>De gebruiker is al online, probeer een andere...&#13;
&#13;
Wilt u de functie 'Luie gebruikers zoeken' starten ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Gebruikersnummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Gebruikerskeuze</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Gebruikers (afdeling A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Programmacodes valideren en corrigeren.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Valideren</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Valideren (en onderliggende)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabele</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Controle geslaagd.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Controle voltooid.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>De controle kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Controle mislukt.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Autoincrement-index gecontroleerd</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>&amp;Afdruksecties tonen</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Afbeelding tonen</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Afdruksecties tonen (aan/uit)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Eigenschappen van de tekening tonen</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Gekozen afbeelding op ware grootte tonen.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Zichtbaarheidstijd</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Zichtbaar &amp;raster</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Zichtbare DXF-&amp;graphics</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Zichtbare &amp;hulplijnen</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Zichtbare graphics/afbeeldingen</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Zichtbare niveaus</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Zichtbare ruimteopmerkingen/notities</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Zichtbare ruimtesymbolen</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Zichtbare ruimteteksten</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Zichtbare weekplanningsinfo</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Zichtbare afbeeldingen</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Zichtbare lagen</translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Bezoekadres</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Getoonde week/weken:</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Op volume</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Op volume m/tijd</translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>R.W.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>WAND</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WAARSCHUWING</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>RAAM</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation>RP-frequenties</translation>
    </message>
    <message>
        <source>WP Parameters</source>
        <translation>RP-parameters</translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>GB-model</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>WP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>WO</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>WO+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Wachten op antwoord van %1 gebruiker(s)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Wan</translation>
    </message>
    <message>
        <source>Wal.1</source>
        <translation>Wand.1</translation>
    </message>
    <message>
        <source>Wal.2</source>
        <translation>Wand.2</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Wandpercentage</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation>Wandset</translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Wandoppervlak</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Wand-id</translation>
    </message>
    <message>
        <source>Wall method</source>
        <translation>Wandmethode</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Wandnaam</translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Op wandoppervlak</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Op wandoppervlak m/tijd</translation>
    </message>
    <message>
        <source>Wall types &amp; methods, including wall based inventory</source>
        <translation>Wandtypen &amp; methoden, inclusief wandgebonden inventaris</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation>Waarschuwingsstatus</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Waarschuwing!</translation>
    </message>
    <message>
        <source>Warning! (Can't save yet)</source>
        <translation>Waarschuwing! (Kan nog niet opslaan)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Waarschuwingen.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation>Afval/stof/vlekken</translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webadres</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Weekplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Weekplankeuze</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekplanning and frequencies</source>
        <translation>Weekplanning en frequenties</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Weergave van de weekplanning</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Weken/jaar</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot het 'economische gedeelte' hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot het 'kwaliteitsgedeelte' hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de CAD-tekeningen hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de kengetallen hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de niveaugegevens hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de modelgegevens hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de rapportindelingen hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de systeeminstellingen hebben.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Welke niveaus volledige, beperkte of geen toegang tot de werkplanning hebben.</translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Welke niveaus moeten beschikbaar zijn bij het maken van elementen?</translation>
    </message>
    <message>
        <source>Which period(s) the instruction relates to:</source>
        <translation>Periode(n) waarop de instructie betrekking heeft:</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Welke tekst verschijnt als kop op de tekening m/patronen</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation>Welke tijdgegevens in de berekende tijd van het basismodel moeten worden opgenomen</translation>
    </message>
    <message>
        <source>Which worktype(s) the instruction relates to:</source>
        <translation>Werksoort(en) waarop de instructie betrekking heeft:</translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Bij het koppelen van een nieuw object aan objectdetails...</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Heel woord</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>&amp;Raam</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Breed (zichtbare eigenschappen op het tekeningscherm)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Ramen</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation>Raamopp.</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>Raamomtr.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Raampercentage</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Raambewassing</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation>Raamset</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Raamreiniging</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Berekening van raamreiniging.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioriteit raamreiniging</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation>Gegevens en parameters voor raamreiniging</translation>
    </message>
    <message>
        <source>Window element types &amp; methods</source>
        <translation>Raamelementtypen &amp; methoden</translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Raam-id</translation>
    </message>
    <message>
        <source>Window method</source>
        <translation>Raammethode</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Raamnaam</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ramen</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-verificatie</translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
    </message>
    <message>
        <source>Windows Related Data</source>
        <translation>Raamgerelateerde gegevens</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Aantal ramen</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Raamoppervlakte</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Raamomtrek</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frequentiewerk aan ramen</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Met/zonder tijd</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Werkplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Werkplanning:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Werkplannen</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Werksoort</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Werkplanning</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Werktempo</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Werktechnisch toeslagpercentage</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Werksoort</translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Werk&amp;plannen</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Werk gem.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Werksoort</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Werktijd</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Werkoppervlakte</translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Werkoppervlakte, #</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Werkoppervlakte, m²</translation>
    </message>
    <message>
        <source>Working months per year</source>
        <translation>Werkmaanden per jaar</translation>
    </message>
    <message>
        <source>Working weeks per year</source>
        <translation>Werkweken per jaar</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Werkplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Werkplan X</translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Koppelingen met werkplannen</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Werkplaninfo</translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Werkplangerelateerde kosten</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Werkplan(nen)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Werkplannen</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Begin- en eindtijd van werkplannen</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Werkplannen herberekend.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Werktempo</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Werktempo </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Werktempo en pers. %-toeslag</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Werkstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Werkstatus gaat voor info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Werkstatus naar Nieuw</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation>Werksoort</translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filterkeuze werksoort</translation>
    </message>
    <message>
        <source>Worktypes and costs</source>
        <translation>Werktypen en kosten</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Werktypen/kosten</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-coördinaten</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-waarde (cm)</translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-bestand in een map waartoe alle gebruikers van Kalvora toegang hebben</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm  (10-10000 cm)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-stroombesturing invoer</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-coördinaten</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-waarde (cm)</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/uur</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja voo&amp;r alle</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>U kunt de gegevens alleen bekijken, geen wijzigingen opslaan.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>U kunt deze bewerking niet uitvoeren&#13;
in de bewerkingsmodus!</translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>U hebt geen rechten om van database te wisselen.
&#13;Neem contact op met uw databasebeheerder.
&#13;
&#13;Het programma wordt afgesloten!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>U hebt een nieuwere versie van het programma geïnstalleerd!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>U hebt zojuist enkele belangrijke klantinstellingen gewijzigd. Om de tijd- en kostensommen correct te berekenen, moet de klant opnieuw worden berekend.&#13;
&#13;
Wilt u nu herberekenen?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>U hebt zojuist een klant gemaakt. Er zijn koppelingen die u moet instellen voordat u toegang krijgt tot basismodellen en tijd kunt berekenen.&#13;
&#13;
Wilt u deze koppelingen nu instellen?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>U hebt geen toegangsrechten om niveaugegevens te wijzigen.</translation>
    </message>
    <message>
        <source>You have selected some special options !&#13;
Are you sure that you want these drawing related units (area or circumference) to be taken from the basismodel ?</source>
        <translation>U hebt enkele speciale opties gekozen!&#13;
Weet u zeker dat deze tekeninggerelateerde eenheden (oppervlakte of omtrek) uit het basismodel moeten worden gehaald?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>U hebt gekozen om programmacodes te valideren en te corrigeren.&#13;
Dit betekent dat alle basismodellen met een "verkeerde" (te hoge) programmacode&#13;
worden gewijzigd in een geldige en NIET kunnen worden teruggezet naar de oorspronkelijke.&#13;
&#13;
Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>U hebt gekozen om programmacodes te valideren en te corrigeren.&#13;
Dit betekent dat alle ruimten met een "verkeerde" (te hoge) programmacode&#13;
naar een geldige worden gewijzigd en NIET naar de oorspronkelijke kunnen worden teruggezet.&#13;
&#13;
Wilt u toch doorgaan?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>U hebt te veel eigenschappen geselecteerd.</translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>U hebt de laatst uitgebrachte versie van het programma geïnstalleerd!</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>U moet het programma opnieuw starten om de update van kracht te laten worden.</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>U moet op het tabblad "Eigenschappen" staan om deze actie uit te voeren !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>U moet ''Alles tonen'' kiezen voordat&#13;
u taken of methoden wijzigt</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Postcode, plaats</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>&amp;Alles passend zoomen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Selec&amp;tie passend zoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% moet tussen 1 en 5000 % liggen</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Actief plantype]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Actief]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Alle]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Elke waarde]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistent]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Gewijzigd]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Verwijderd]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Tekening gewijzigd]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Voer hier de zoektekst in]</translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Groep A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Groep B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Verborgen]</translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inactief]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation>[Linkerklik] om het bestand in de verkenner te tonen.</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation>[Linkerklik] om het bestand in de verkenner te tonen.&#13;
[Rechterklik] om het bestand te openen.</translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Vergrendeld]</translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Nieuw]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Niet beschikbaar]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Niet gebruikt]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Eigen gegevens van het object]</translation>
    </message>
    <message>
        <source>[P%1: %2]</source>
        <translation>[P%1: %2]</translation>
    </message>
    <message>
        <source>[PT%1]</source>
        <translation>[PT%1]</translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation>[Per1: methode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: methode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: methode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: methode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodetype]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plantype]</translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Plantype %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Lezen]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Recent gebruikt]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Beoordeeld]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Enkele]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Voorj.: methode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Voorj.: methode-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Standaardmethode]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standaard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Leidinggevende]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter niet toegewezen]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Niet toegewezen]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Onbekend]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Ontgrendeld]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Ongebruikt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Ongebruikt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Ongebruikt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Ongebruikt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Ongebruikt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Ongebruikt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Ongebruikt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Ongebruikt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Klantgebonden kopteksten gebruiken</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>België</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Ierland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Noord-Ierland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Schotland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Engeland en Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>W</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>E</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>vri</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>maa</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>zat</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>din</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>woe</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Om de 14 dagen</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Tussentijdse reiniging (periodiek 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Revisiereiniging (periodiek 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grondig (zwaar)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagen</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Tussentijds</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Toesl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halfjaarlijks (2 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Om de vier maanden (3 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Driemaandelijks (4 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Tweemaandelijks (6 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Om de dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Tweede periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Derde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventaris licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemengd: inventaris licht, vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ongelijk: inventaris grondig, vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventaris grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles grondig</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation>_STD</translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14d</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lch</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mnd</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Tus</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Vjs</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Wk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Vloer: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventaris: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Om de andere dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Om het andere jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Om de andere maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Om de andere week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Om de vier maanden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Om de vier weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Om de vier jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Driemaandelijks</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Om de vijf jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Twee keer per dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Twee keer per maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Twee keer per week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Drie keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Om de drie dagen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Om de drie jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Om de zes weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Om de drie weken</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(uu:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(uu:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Schoon</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Overig 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Overig 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Overig 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Buit</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kwal</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Actief/inactief</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Oppervlakte, actief</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Oppervlakte, inactief</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Oppervlakte, productie gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Oppervlakte, productie gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Oppervlakte, productie gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Oppervlakte, werk gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Oppervlakte, werk gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Oppervlakte, werk gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Oppervlakte, werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Oppervlakte, werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Oppervlakte, werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Oppervlakte, bruto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Oppervlakte, verschil</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Oppervlakte, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Oppervlakte, netto totaal</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebouwverdieping-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebouwverdieping-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebouwverdieping-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Naam gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Nummer gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebouw-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebouw-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebouw-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebouwnaam</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebouwnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kosten, klantgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kosten, afdelingsgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kosten, object- en methodegebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kosten, werkplangebonden</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tijd, op oppervlakte gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tijd, incl. voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tijd, op object gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tijd, eenvoudig</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tijd, op trim gebaseerd</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Hoofdstukidentificatie</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Klantgroep-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Klantgroep-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Naam klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Nummer klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Klant-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Klant-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Klant-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenaam</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasepad en -naam</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Afdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Afd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Afdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Afd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Afdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Afd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Afdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Afd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Afdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Afd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Afdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Afd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Afdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Afd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Afdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Afd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Afdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Afd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Afdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Afd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tekeningstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe tekeningen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Factor, plafond</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Factor, vloer</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Factor, inventaris</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Factor, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Factor, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Factor, wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Factor, raam</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Vloermethode, normaal, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Vloermethode, normaal, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Vloermethode, normaal, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Vloermethode, normaal, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Vloermethode, normaal, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Vloermethode, normaal, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Vloermethode, normaal, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Vloermethode, normaal, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Vloermethode, periodiek 1, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Vloermethode, periodiek 1, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Vloermethode, periodiek 2, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Vloermethode, periodiek 2, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Vloermethode, grondig, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Vloermethode, grondig, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Vloermethode, grondig, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Vloermethode, grondig, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Vloermethode, grondig, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Vloermethode, grondig, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Vloermethode, grondig, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Vloermethode, grondig, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Vloermethode, trim, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Vloermethode, trim, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Vloermethode, trim, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Vloermethode, trim, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Vloermethode, trim, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Vloermethode, trim, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Vloermethode, trim, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Vloermethode, trim, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequentieprofiel, plafond</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequentieprofiel, vloer</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequentieprofiel, inventaris</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequentieprofiel, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequentieprofiel, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequentieprofiel, wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequentieprofiel, raam</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Inrichtingsniveau</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groepen A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groepen A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groepen A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groepen B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groepen B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groepen B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-code, willekeurig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Afbeeldingsverwijzingen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Goedgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptatiepercentage</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Aantal inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Onvoltooide inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafiek</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveauafbeeldingen</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Vergrendelstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiëneprofiel, primair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiëneprofiel, secundair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiëneprofiel, tertiair</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objecten op niveau</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parameter 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parameter 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parameter 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parameter 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmacode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmacode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmacode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Leidinggevenden, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Leidinggevenden, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Leidinggevenden, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primair team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primair team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primair team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primair team, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primair team, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primair team, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tijd, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tijd, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tijd, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tijd, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tijd, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tijd, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tijd, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tijd, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tijd, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tijd, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tijd, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tijd, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Niet toegewezen werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Niet toegewezen werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Niet toegewezen werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Uniek ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>RP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>RP aantal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>RP oppervlakte</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>RP omtrek</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>RP grote ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>RP lengte</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>RP normale ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>RP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>RP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>RP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>RP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>RP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>RP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>RP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>RP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>RP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>RP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>RP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>RP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>RP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>RP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>RP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>RP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>RP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>RP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>RP kleine ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>RP breedte</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandpercentage</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandoppervlak</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Raampercentage</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Werkstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primair werkplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primair werkplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primair werkplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primair werkplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primair werkplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primair werkplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primair werkplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primair werkplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primair werkplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primair werkplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primair werkplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primair werkplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primair werkplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primair werkplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primair werkplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primair werkplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primair werkplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primair werkplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primair werkplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primair werkplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primair werkplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primair werkplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primair werkplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primair werkplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primair werkplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primair werkplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primair werkplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primair werkplan, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primair werkplan, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primair werkplan, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primair werkplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primair werkplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primair werkplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primair werkplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primair werkplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primair werkplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primair werkplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primair werkplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primair werkplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primair werkplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primair werkplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primair werkplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primair werkplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primair werkplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primair werkplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Werkplannen, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Werkplannen, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Werkplannen, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Werkplannen, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Werkplannen, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Werkplannen, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Werkplannen, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Werkplannen, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Werkplannen, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Werkplannen, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Werkplannen, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Werkplannen, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Werkplannen, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Werkplannen, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Werkplannen, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Werkplannen, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Werkplannen, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Werkplannen, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Werkplannen, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Werkplannen, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Werkplannen, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Werkplannen, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Werkplannen, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Werkplannen, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Werkplannen, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Werkplannen, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Werkplannen, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Werkplannen, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Werkplannen, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Werkplannen, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Werkplannen, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Werkplannen, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Werkplannen, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Werkplannen, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Werkplannen, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Werkplannen, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Werkplannen, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Werkplannen, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Werkplannen, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Werkplannen, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Werkplannen, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Werkplannen, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>en tonen</translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basismodel</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>berekend tijdens ...</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>plafond</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>gewijzigd in</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
    </message>
    <message>
        <source>costs</source>
        <translation>kosten</translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation>kosten per m²</translation>
    </message>
    <message>
        <source>days/period</source>
        <translation>dagen/periode</translation>
    </message>
    <message>
        <source>days/year</source>
        <translation>dagen/jaar</translation>
    </message>
    <message>
        <source>department</source>
        <translation>afdeling</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>vloer</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>vloertype</translation>
    </message>
    <message>
        <source>frequency profile</source>
        <translation>frequentieprofiel</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>heeft werkplan met IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>inventory</source>
        <translation>inventaris</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation>min/m²</translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:sec</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m²/hour</source>
        <translation>m²/uur</translation>
    </message>
    <message>
        <source>m²/hour:</source>
        <translation>m²/uur:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>niet berekend</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>waarvan</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>buiten</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>pagina('s)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>per %1</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per jaar</translation>
    </message>
    <message>
        <source>periods/year</source>
        <translation>perioden/jaar</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persoon</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>met voorrang</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>referens set to -1</source>
        <translation>verwijzing op -1 gezet</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>ruimtegroep</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofiel</translation>
    </message>
    <message>
        <source>suppl.time</source>
        <translation>toeslagtijd</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>ver. </source>
        <translation>versie </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>z/factor</translation>
    </message>
    <message>
        <source>walls</source>
        <translation>wanden</translation>
    </message>
    <message>
        <source>windows</source>
        <translation>ramen</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m/factor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>werkplan</translation>
    </message>
</context>
</TS>

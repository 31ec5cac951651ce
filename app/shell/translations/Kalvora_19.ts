<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Geschatte tijd: %2    Resterende tijd: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 vrije-tekstdeel/-delen gevonden en verwijderd.</translation>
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
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>&amp;Several Rounds</source>
        <translation>&amp;Meerdere rondes</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Bladen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 keer per jaar</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 keer per jaar</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 times a year</source>
        <translation>4 keer per jaar</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 times a year</source>
        <translation>6 keer per jaar</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Geen basisset toegewezen &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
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
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>Er is een nieuwe versie van Kalvora beschikbaar: %1&#13;
&#13;
Wilt u deze nu downloaden?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Slechts één getekende "ruimte" per registratie accepteren.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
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
        <source>Activated</source>
        <translation>Geactiveerd</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Notitieregel aan selectie toevoegen</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notitie toevoegen</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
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
        <source>Adresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Tabblad adressen zichtbaar?</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle perioden</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typen</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Toegewezen: %1   Vrij:%2</translation>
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
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternatieve naam van SQL-gebruikersdatabase</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Aantal:</translation>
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
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Weet u zeker dat u dit adres wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Weet u zeker dat u dit object&#13;
en de gekoppelde elementen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Oppervlaktegebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pijlcursor</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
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
        <source>Assign quality profile:</source>
        <translation>Kwaliteitsprofiel toewijzen:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Serviceprofiel toewijzen:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Werkplan toewijzen:</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisch aanmelden geactiveerd...</translation>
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
        <source>Average daily costs</source>
        <translation>Gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Gem. dagelijkse kosten</translation>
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
        <source>Average daily working area, #</source>
        <translation>Gemiddelde dagelijkse werkoppervlakte, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Gem. dagelijkse tijd</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Assen, rasters en hulplijnen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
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
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodellen</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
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
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Bèta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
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
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filiaal</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebouw</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Gebouwgroep</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Gebouwdeel</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Gebouwnummer</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebouwen</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - assen, rasters en hulplijnen.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tekening:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Gecumuleerde sommen berekenen...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Oppervlakken berekenen aan/uit (professioneel / concept)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Niveau berekenen na wijzigen en opslaan.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Het geselecteerde niveau kan niet worden verplaatst. Het heeft dezelfde gebruikers-ID als een ander onder "Nieuw bovenliggend".</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuleren</translation>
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
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: AAN</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Wacht&amp;woord wijzigen</translation>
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
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Notatie wijzigen</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Klantendatabase wisselen of een nieuwe maken</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Gebruikersindex wijzigen</translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change value</source>
        <translation>Waarde wijzigen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>HKEY_CLASSES_ROOT controleren op SQLOLEDB-enumerators</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Gegevens controleren...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Website wordt op updates gecontroleerd.  Even geduld...</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation>Kies hoe het invoegen van het element wordt afgehandeld:</translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Schoonmaak</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Schoonmaakdagen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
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
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Contacttypen</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Tabblad contacten zichtbaar?</translation>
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
        <source>Copy Methods From PlanType %1</source>
        <translation>Methoden kopiëren uit plantype %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Plantypes kopiëren</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected levels id to (door)number</source>
        <translation>Id van geselecteerde niveaus naar (deur)nummer kopiëren</translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>Bezig met kopiëren</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopiëren... (druk op Esc om te annuleren)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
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
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Gemaakt: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Current location:</source>
        <translation>Huidige locatie:</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Customer are missing needed connections</source>
        <translation>De klant mist benodigde koppelingen</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Klantendatabase:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Klantnummer</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Geselecteerde niveaus donkerder maken zolang het raster aan staat.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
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
        <source>Database options</source>
        <translation>Databaseopties</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datummasker</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(en)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimalen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>ALLE tekeninggegevens van geselecteerde ruimte(n) verwijderen</translation>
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
        <source>Delete free text information</source>
        <translation>Vrije-tekstinformatie verwijderen</translation>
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
        <source>Delete specific free drawing text line from selected</source>
        <translation>Specifieke vrije tekeningtekstregel uit selectie verwijderen</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Tekst uit geselecteerde ruimte(n) verwijderen</translation>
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
        <source>Deleting object?</source>
        <translation>Object verwijderen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep.</source>
        <translation>Afd.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Instellingen voor afdelingstypenamen</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Afdelingsgegevens</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Afdelingsgerelateerde kosten</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelingen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Ontwikkelaar</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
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
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizer-instellingen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Map</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Do not automatically connect any methods.</source>
        <translation>Geen methoden automatisch koppelen.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Downloaden ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Niet herberekenen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Object niet opslaan</translation>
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
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Tekeningformaat</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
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
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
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
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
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
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation>Fout bij het importeren.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Fout in de groottekeuze</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation>Fout bij het laden van de lijst!</translation>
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
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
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
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Uitlichten</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Externe tekeningen ...</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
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
        <source>Factor info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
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
        <source>Find F&amp;irst</source>
        <translation>Eerste vin&amp;den</translation>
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
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Problemen met "Unieke ID" bij klant oplossen</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Verdiepingsgroep</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Verdiepingsdeel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor info-tab visible?</source>
        <translation>Tabblad vloerinfo zichtbaar?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Verdiepingsnummer</translation>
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
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappad</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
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
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Wijziging van "Unieke ID" op geselecteerde niveaus afdwingen</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>&amp;Frequentietabel</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency &amp;Table ...</source>
        <translation>&amp;Frequentietabel ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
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
        <source>Frequency profile</source>
        <translation>Frequentieprofiel</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From other user</source>
        <translation>Van andere gebruiker</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Functieaanroep</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish levels</source>
        <translation>Inrichtingsniveaus</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Aan de slag (&amp;snelstartgids) ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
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
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:M:&amp;S</source>
        <translation>U:M:&amp;S</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tip- en informatieregel</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Home&amp;page ...</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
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
        <source>Hrs - Hours</source>
        <translation>Uur - uren</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Codes...</source>
        <translation>ISO-codes...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-codes</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-code</translation>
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
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Imperiaal stelsel (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Database Options...</source>
        <translation>Databaseopties importeren...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Options...</source>
        <translation>Systeemopties importeren...</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import User Options...</source>
        <translation>Gebruikersopties importeren...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Databaseopties importeren</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Systeemopties importeren</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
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
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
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
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Voer de alternatieve naam van de SQL-gebruikersdatabase in:</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Invoegen... (druk op Esc om te annuleren)</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overloop van geheel getal</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Inventory</source>
        <translation>Inventaris</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Selectie omkeren (a&amp;lleen ruimten)</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued at:</source>
        <translation>Uitgegeven op:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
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
        <source>Key info</source>
        <translation>Kerninfo</translation>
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
        <source>Last changed: %1</source>
        <translation>Laatst gewijzigd: %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Lengtefout !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>De grootte van een deel van de niveaugraphics moet tussen 1 en 50.000 cm liggen</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Niveau-informatie</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Niveautype:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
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
        <source>Link References</source>
        <translation type="unfinished"></translation>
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
        <source>Load option from other user...</source>
        <translation>Opties van andere gebruiker laden...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Opties van gebruiker laden</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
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
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Aanmelden bij ZVR Cloud</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Ruimten transparant maken (aan/uit)&#13;
Deze functie is vooral handig bij het werken met niveaugraphics.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Klantendatabase handmatig kiezen...</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure length (Ruler)</source>
        <translation>Lengte meten (liniaal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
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
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Methoden</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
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
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metriek stelsel (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minuten</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Ontbrekende klant</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Ontbrekend bestand</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelgegevens:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;XF Graphics</source>
        <translation>D&amp;XF-graphics verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nee &amp;voor alle</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-verontreinigingen</translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profiles</source>
        <translation>NIR-profielen</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-risicopunten</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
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
        <source>No</source>
        <translation type="unfinished"></translation>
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
        <source>No inspection</source>
        <translation type="unfinished"></translation>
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
        <source>No new program-update available!</source>
        <translation>Geen nieuwe programma-update beschikbaar!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Geen herberekening</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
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
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normale vloer</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normale inventaris</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Niet geteld op dit punt</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Niet geïmplementeerd!</translation>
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
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Tabblad notities zichtbaar?</translation>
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
        <source>OFF</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jecten</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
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
        <source>Object name:</source>
        <translation>Objectnaam:</translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Bij het maken van een klant gegevensrelaties voorstellen</translation>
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
        <source>Online update</source>
        <translation>Online-update</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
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
        <source>Operation falure</source>
        <translation>Bewerking mislukt</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Bewerking niet toegestaan op een gesorteerde lijst</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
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
        <source>Organization ID:</source>
        <translation>Organisatie-ID:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Overige opties.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Andere kleur....</translation>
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
        <source>Other programs:</source>
        <translation>Andere programma's:</translation>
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
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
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
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SCHERM AFDRUKKEN: %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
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
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>Synchronisatie pauzeren</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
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
        <source>Periodic 2</source>
        <translation>Periodiek 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodiek werk 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personeel</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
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
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Platforminfo:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Let op: deze instellingen worden bij het herstarten van het programma&#13;
naar hun oorspronkelijke toestand teruggezet.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Voer ID en wachtwoord in.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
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
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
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
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>&amp;Meervoudige selectie naar PDF afdrukken ...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Afdruk&amp;voorbeeld ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Geselecteerde lijstitems naar afzonderlijke PDF-bestanden afdrukken</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemdomain Translate File</source>
        <translation>Vertaalbestand van het probleemdomein</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Productversie: %1</translation>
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
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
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
        <source>Program location:</source>
        <translation>Programmalocatie:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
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
        <source>Programfiles:</source>
        <translation>Programmabestanden:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Property &amp;Layout ...</source>
        <translation>&amp;Eigenschappenindeling ...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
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
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kwaliteitsprofielen</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kwaliteitsinspectie</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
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
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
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
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Huidig &amp;niveau herberekenen ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Oppervlakte herberekenen uit tekeninggegevens van geselecteerde ruimte(n)</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Herberekenen vanuit CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Herberekeningsfunctie</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Ontvangen</translation>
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
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Vernieuwings-/actiebalk. In-/uitschakelen door erop te klikken of wijzig de instellingen in de gebruikersopties.</translation>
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
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>In aanmaakmodus blijven tot Escape/annuleren...</translation>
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
        <source>Remove Unique ID Dublets</source>
        <translation>Duplicaten van unieke ID verwijderen</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Indexen van geselecteerde niveaus hernummeren</translation>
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
        <source>Repair customer-database?</source>
        <translation>Klantendatabase herstellen?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Gebruikersdatabase herstellen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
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
        <source>Report Drawings</source>
        <translation>Rapporttekeningen</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportindelingen:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Pictogramstatus herstellen</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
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
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Ruimtegroepen</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Ruimteteksten</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Ruimtenummer</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Ruimten</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Ruimten onaantastbaar</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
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
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>&amp;Periode kiezen</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>ALLES DOORZOEKEN</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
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
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Lonen ...</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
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
        <source>Save Object data</source>
        <translation>Objectgegevens opslaan</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Object opslaan</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Schaalt de niveaugraphics</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Zoekresultaat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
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
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle selecteren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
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
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Database kiezen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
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
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Huidige periode kiezen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Alles selecteren mislukt: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Kiezen als standaard/gebruikte digitizer</translation>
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
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Aparte tri&amp;mtijd</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofielen</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Serviceniveau</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Tabblad serviceprofiel zichtbaar?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Alternatieve naam van SQL-gebruikersdatabase instellen</translation>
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
        <source>Set digitizer buttons</source>
        <translation>Digitizerknoppen instellen</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Vloertype en methoden instellen (bij nieuwe niveaus)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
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
        <source>Several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>&amp;Tekst op werkbalkknoppen tonen</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Moeten niveaus met werkstatus "Nieuw" deze status behouden?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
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
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Nieuwste versiegeschiedenis tonen ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Niet-geverfde rasters tonen</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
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
        <source>Shown Trim &amp;Rounds</source>
        <translation>Getoonde trim&amp;rondes</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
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
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Eenvoudige tijdgebaseerde gegevens</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 pt</source>
        <translation>Grootte %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Alle objecten verwijderen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Uitlijnen op hulplijnen</translation>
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
        <source>Spanis&amp;h</source>
        <translation>&amp;Spaans</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Voorjaarsschoonmaakwerk</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Vierkante cursor</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standaardinstelling</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Beginuur: %1&#13;Einduur: %2</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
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
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>De tekenreekslijst staat geen duplicaten toe</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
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
        <source>Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Aanvullende tijd</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime Table ...</source>
        <translation>&amp;Tijdtabel ...</translation>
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
        <source>Task based cost data</source>
        <translation>Taakgebaseerde kostengegevens</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Taakgebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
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
        <source>Template files location:</source>
        <translation>Locatie van sjabloonbestanden:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstindeling</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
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
        <source>Texts. short</source>
        <translation>Teksten. kort</translation>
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
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>De helpfuncties zijn nog niet in het programma geïmplementeerd&#13;
Gebruik de handleiding in het hoofdmenu [Help] -&gt; [Handleiding...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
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
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>De verbinding met de gebruikersdatabase is gewijzigd.&#13;
Het programma moet opnieuw starten...</translation>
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
        <source>The element already exists.</source>
        <translation>Het element bestaat al.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>De fout kan optreden wanneer de eigenaar van een object wordt verwijderd.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>De index is niet uniek.&#13;
Kies een andere om de gegevens op te slaan.</translation>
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
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Het pad voor de systeembestanden van Kalvora. In sommige versies hetzelfde als het programmapad. Maar om problemen in Windows Vista en 7 te voorkomen, kan het in een andere map staan.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Het pad voor de gebruikersbestanden van Kalvora.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation>De eerder gekozen map BESTAAT NIET MEER!&#13;
( # )</translation>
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
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version of the program to download!</source>
        <translation>Er is een nieuwe versie van het programma om te downloaden!</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation>Er lijken problemen te zijn&#13;
bij het verwijderen van het huidige niveau!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grondig</translation>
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
        <source>Thorough floor or inventory</source>
        <translation>Vloer of inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Vloer of inventaris grondig, gesplitst</translation>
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
        <source>Thorough_x</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation>Tijdtabel</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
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
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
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
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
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
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Rooms</source>
        <translation>Transparante ruimten</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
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
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimgebaseerde tijdgegevens</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF automatic recalculation</source>
        <translation>Automatisch herberekenen UITSCHAKELEN</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of drawing cursor</source>
        <translation>Type tekeningcursor</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>GEBRUIKERS-ID BESTAAT NIET.&#13;
Kies een andere....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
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
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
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
        <source>Updating %1</source>
        <translation>%1 bijwerken</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Bijwerken voltooid...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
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
        <source>Use defined ISO-code names</source>
        <translation>Gedefinieerde namen van ISO-codes gebruiken</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Gedefinieerde namen van symboollagen gebruiken</translation>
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
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Gebruik:  gebruikte niveaus</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Gebruikte kalender</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Gebruikersgedefinieerd %1</translation>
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
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Gebruikersindex:</translation>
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
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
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
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility Time</source>
        <translation>Zichtbaarheidstijd</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Zichtbare DXF-&amp;graphics</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Zichtbare graphics/afbeeldingen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>R.W.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WAARSCHUWING</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Welke niveaus moeten beschikbaar zijn bij het maken van elementen?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Bij het koppelen van een nieuw object aan objectdetails...</translation>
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
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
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
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Werk&amp;plannen</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Werkoppervlakte, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Werkplangerelateerde kosten</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Begin- en eindtijd van werkplannen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-bestand in een map waartoe alle gebruikers van Kalvora toegang hebben</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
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
        <source>Yes</source>
        <translation type="unfinished"></translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest released version of the program installed!</source>
        <translation>U hebt de laatst uitgebrachte versie van het programma geïnstalleerd!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>U moet op het tabblad "Eigenschappen" staan om deze actie uit te voeren !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Voer hier de zoektekst in]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Plantype %1]</source>
        <translation>[Plantype %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min:sec</source>
        <translation>min:sec</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

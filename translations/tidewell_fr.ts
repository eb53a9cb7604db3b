<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Saisissez l&apos;adresse du serveur ou de l&apos;agenda à synchroniser.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.50</source>
        <translation>Version 1.50</translation>
    </message>
</context>
<context>
    <name>CAccountDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Compte d&apos;agenda</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL du serveur ou de l&apos;agenda :</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Synchroniser avec cet agenda</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Agendas trouvés par le test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>Le mot de passe vient de « Password Command » dans le profil : laissez le champ vide.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(conservé dans le trousseau)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Aucun trousseau (Secret Service) n&apos;est actif : un mot de passe saisi ici ne peut pas être conservé.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Aucun trousseau (Secret Service) n&apos;est actif : Tidewell demandera le mot de passe à chaque démarrage, ou définissez « Password Command » dans le profil.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être conservé dans le trousseau : %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>Le mot de passe n&apos;a pas été conservé : il n&apos;y a pas d&apos;adresse de serveur à laquelle le rattacher.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>Le test a été arrêté.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Agendas trouvés par le test (ceux cochés sont synchronisés) :</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Ajouts dans</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Nouveaux éléments dans</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Heure :Minute</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Détails :</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Cycle :</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Par an</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Fichiers Wave(*.wav) (*.wav);;Tous les fichiers(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>« %1 » n&apos;est pas une heure : tapez une heure de 0 à 23, ou de 1 à 12 avec am ou pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>« %1 » n&apos;est pas une minute : tapez une minute de 0 à 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>« %1 » donne deux fois la minute : tapez l&apos;heure seule, ou l&apos;heure entière avec la minute à 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;élément</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>L&apos;élément n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>L&apos;élément n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Il a été affiché, modifié ou supprimé entre-temps ; Voir les éléments le montre tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Par mois, même jour de semaine</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Par mois, dernier jour</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Je vous rappellerai ici, avec le son que vous avez choisi !</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Compte d&apos;agenda</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Aucun trousseau n&apos;est actif pour conserver le mot de passe.
Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Erreur de chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Nous sommes le %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Voir les éléments</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Éléments du jour</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>Supprimer le rappel « %1 » du %2 à %3 ?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Il ne reviendra plus : toutes ses répétitions partent avec lui.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Le rappel a été affiché, modifié ou supprimé entre-temps : il est listé tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Rappels manqués</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Ces rappels sont arrivés pendant que %1 ne tournait pas :</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Rappels manqués</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>pendant votre absence</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>pendant que %1 ne tournait pas</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Ces rappels sont arrivés %1 :</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>Les %1 plus anciens des %2 rappels arrivés %3 :</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Il est l&apos;heure de ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Aujourd&apos;hui :</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Heure d&apos;extinction</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Toujours devant</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>Compte d&apos;&amp;agenda...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Rappels en notifications du bureau</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Éteindre votre ordinateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>Votre ordinateur va être éteint !</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.</source>
        <translation>Un calendrier de bureau avec des rappels à l&apos;heure. Tout le reste se trouve dans le menu de son icône de la zone de notification.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Ajoute au calendrier les rappels d&apos;un fichier iCalendar, affiche ce qui a été fait et termine.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>FICHIER.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Écrit tous les rappels dans un fichier iCalendar, affiche ce qui a été fait et termine.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Synchronise une fois les rappels avec le compte d&apos;agenda défini dans le profil, affiche ce qui a été fait et termine.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Indiquez une seule option parmi --import, --export et --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Indiquez un seul fichier à importer ou exporter.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>janv.,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>févr.,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>mars,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>avr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>mai,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>juin,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>juil.,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>août,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>sept.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>oct.,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>nov.,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>déc.,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell : pas d&apos;affichage X11 (plateforme « %1 ») : le calendrier est une fenêtre ordinaire, placée par le bureau plutôt qu&apos;en haut à droite, et garde son rectangle entier. Les rappels et l&apos;icône de la zone de notification fonctionnent comme d&apos;habitude.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>Le trousseau (Secret Service) n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>Le trousseau ne contient aucun mot de passe pour ce compte.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>L&apos;accès au trousseau a été refusé.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Aucun trousseau (Secret Service) n&apos;est lancé.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>Le trousseau (Secret Service) a échoué : %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>le chemin du programme lui-même n&apos;est pas connu</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>le chemin du programme contient un caractère de contrôle qu&apos;une entrée de bureau ne peut pas contenir</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>Impossible d&apos;écrire %1 : %2. Tidewell ne démarrera pas avec le bureau.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>Impossible de supprimer %1 : %2. Tidewell démarrera toujours avec le bureau.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>Les rappels restent dans le fichier ; la vérification réessaie dans %1 secondes.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>Le rappel reste dans le fichier et n&apos;est plus affiché tant que %1 tourne.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>Les rappels manqués restent dans le fichier et seront de nouveau listés au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>Ajouter des &amp;éléments</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>&amp;Voir les éléments</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>%1 could not open %2: %3.</source>
        <translation>%1 n&apos;a pas pu ouvrir %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 n&apos;a pas pu utiliser %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 n&apos;a pas pu lire les éléments de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 n&apos;a pas pu lire les éléments du %4 dans %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 n&apos;a pas pu lire les éléments répétitifs de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 n&apos;a pas pu enregistrer l&apos;élément dans %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 n&apos;a pas pu modifier l&apos;élément dans %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 n&apos;a pas pu commencer une modification de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 n&apos;a pas pu enregistrer les modifications de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 n&apos;a pas pu annuler les modifications de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 n&apos;a pas pu retirer le rappel de %2 : %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>L&apos;élément n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Il reste dans le fichier.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>le pilote SQLite de Qt n&apos;est pas disponible (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>le pilote SQLite de Qt ne donne aucun descripteur SQLite</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>aucun fichier d&apos;éléments n&apos;est défini</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>la table des éléments n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>il n&apos;y a pas d&apos;élément courant</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>le stockage des éléments</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>La synchronisation d&apos;agenda n&apos;est pas configurée : ni « Server URL » ni « Calendar URL » dans [%1] de %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>La synchronisation d&apos;agenda est désactivée (« Enabled » dans [%1] de %2 ne vaut pas 1).</translation>
    </message>
</context>
<context>
    <name>SyncText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Synchronisation d&apos;agenda : %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Synchronisation d&apos;agenda : %1 reçus, %2 retirés, %3 envoyés, %4 acquittés.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 est d&apos;une autre version</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>son module iCalendar n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 est un autre serveur que celui du compte (%2) : le mot de passe n&apos;y est pas envoyé.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 a fait tourner la requête en rond avec des redirections.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 a redirigé vers un autre type d&apos;adresse (%2), qui n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 a redirigé vers %2, un autre serveur : le mot de passe n&apos;y est pas envoyé, la redirection n&apos;est donc pas suivie.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 n&apos;a pas terminé sa réponse en %2.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 a envoyé une réponse de plus de %2, qui n&apos;est pas lue.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 n&apos;a pas répondu à temps (rien n&apos;est venu pendant %2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Le certificat de %1 n&apos;est pas approuvé.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>%1 est introuvable (pas de tel hôte, ou pas de réseau).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 est injoignable (la connexion a été refusée).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 est injoignable : %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>La réponse de %1 a été interrompue : %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect (%1 a répondu 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 a refusé l&apos;accès à %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 n&apos;a rien à %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 n&apos;est pas disponible pour l&apos;instant (503) ; il demande de réessayer dans %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 n&apos;est pas disponible pour l&apos;instant (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 a eu une erreur (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 a répondu %2 à %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>la réponse déclare un type de document, dont une réponse WebDAV n&apos;a que faire</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>la réponse n&apos;est pas un multistatus WebDAV</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>la réponse liste plus de %1 ressources</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 n&apos;a pas listé les événements de l&apos;agenda : %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 n&apos;a pas listé les événements de l&apos;agenda.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 n&apos;a pas envoyé les événements de l&apos;agenda : %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 n&apos;a pas envoyé les événements de l&apos;agenda.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 n&apos;est pas un serveur CalDAV (il n&apos;a pas répondu comme tel).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 renvoie à un autre serveur pour votre compte (%2) : le mot de passe n&apos;y est pas envoyé ; saisissez plutôt l&apos;adresse d&apos;un agenda.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 renvoie à un autre serveur pour vos agendas (%2) : le mot de passe n&apos;y est pas envoyé ; saisissez plutôt l&apos;adresse d&apos;un agenda.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 ne dit pas où sont vos agendas : saisissez plutôt l&apos;adresse d&apos;un agenda.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Connecté à %1, mais il n&apos;a aucun agenda pour cet utilisateur.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Aucune adresse de serveur ou d&apos;agenda n&apos;est définie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>« %1 » n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>L&apos;adresse de %1 contient un mot de passe : il a sa place dans le trousseau ou la commande de mot de passe, pas dans le profil.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 n&apos;est pas chiffré (http://) : seul https:// est utilisé pour un serveur sur une autre machine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>« %1 » n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>La commande de mot de passe %1 n&apos;a pas pu être lancée : %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>La commande de mot de passe %1 ne s&apos;est pas terminée en une minute.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>La commande de mot de passe %1 a échoué (code de sortie %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>La commande de mot de passe %1 n&apos;a affiché aucun mot de passe.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour %1 : définissez-en un dans Compte d&apos;agenda, ou un « Password Command ».</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Aucun mot de passe pour %1 n&apos;a pu être lu dans le trousseau (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Connecté : 1 agenda trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Synchronisation d&apos;agenda : l&apos;agenda est en lecture seule ; les rappels fermés ici restent ouverts sur vos autres appareils</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Synchronisation d&apos;agenda : l&apos;agenda n&apos;a listé aucun événement ; 1 rappel gardé jusqu&apos;à ce qu&apos;il en liste de nouveau</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Synchronisation d&apos;agenda : l&apos;agenda n&apos;a listé aucun événement ; %1 rappels gardés jusqu&apos;à ce qu&apos;il en liste de nouveau</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>pas encore synchronisé</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>dernière synchronisation %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>serveur injoignable</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>mot de passe incorrect</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>erreur du serveur</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>voir Compte d&apos;agenda</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Synchronisation d&apos;agenda : %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Synchronisation de l&apos;agenda : l&apos;agenda « %1 » est en lecture seule ; les rappels fermés ici restent ouverts sur vos autres appareils</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 dans « %2 »</translation>
    </message>
</context>
<context>
    <name>TransferText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>past</source>
        <translation>passés</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>déjà présents</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>annulés ou terminés</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sans date</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>invalides</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>1 rappel importé</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>%n rappel importé</numerusform>
            <numerusform>%n rappels importés</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, ignorés : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>1 event is still to come but its alarm time has passed: it reminds at the next minute.</source>
        <translation>1 événement est encore à venir mais son heure d&apos;alarme est passée : il sonne à la minute suivante.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n événement est encore à venir mais son heure d&apos;alarme est passée : il sonne à la minute suivante.</numerusform>
            <numerusform>%n événements sont encore à venir mais leurs heures d&apos;alarme sont passées : ils sonnent à la minute suivante.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 événement importé auparavant avait changé : son ancien rappel a été remplacé.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n événement importé auparavant avait changé : son ancien rappel a été remplacé.</numerusform>
            <numerusform>%n événements importés auparavant avaient changé : leurs anciens rappels ont été remplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 événement importé auparavant est maintenant annulé ou terminé : son rappel a été supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n événement importé auparavant est maintenant annulé ou terminé : son rappel a été supprimé.</numerusform>
            <numerusform>%n événements importés auparavant sont maintenant annulés ou terminés : leurs rappels ont été supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 rappel périodique a perdu la fin de sa série (UNTIL ou COUNT) : il se répète jusqu&apos;à sa suppression.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n rappel périodique a perdu la fin de sa série (UNTIL ou COUNT) : il se répète jusqu&apos;à sa suppression.</numerusform>
            <numerusform>%n rappels périodiques ont perdu la fin de leur série (UNTIL ou COUNT) : ils se répètent jusqu&apos;à leur suppression.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 événement se répète d&apos;une façon que Tidewell ne peut pas garder : seule sa prochaine occurrence a été importée.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n événement se répète d&apos;une façon que Tidewell ne peut pas garder : seule sa prochaine occurrence a été importée.</numerusform>
            <numerusform>%n événements se répètent d&apos;une façon que Tidewell ne peut pas garder : seules leurs prochaines occurrences ont été importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Ils se trouvent dans %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 événement se répète plus d&apos;une fois par jour : seule sa prochaine occurrence a été importée.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n événement se répète plus d&apos;une fois par jour : seule sa prochaine occurrence a été importée.</numerusform>
            <numerusform>%n événements se répètent plus d&apos;une fois par jour : seules leurs prochaines occurrences ont été importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>Le fichier dépasse %1 Mo ; Tidewell importe au plus %2 événements à la fois.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8 valide, ce que doit être un fichier iCalendar.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Le fichier contient des données binaires, pas du texte iCalendar.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Le fichier n&apos;est pas un fichier iCalendar : il ne commence pas par BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>Le fichier contient %1 événements ; Tidewell en importe au plus %2 à la fois.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>Le fichier n&apos;est pas un fichier iCalendar complet : il a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>Le fichier imbrique des composants sur plus de %1 niveaux, ce qu&apos;aucun agenda ne fait.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Un événement ou une autre partie du fichier a plus de %1 propriétés ; Tidewell en lit au plus %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>Le fuseau horaire « %1 » du fichier change d&apos;heure plus de %2 fois par an ; Tidewell ne peut pas utiliser un tel fuseau.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>sans fréquence fixe</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>Le fuseau horaire « %1 » du fichier change d&apos;heure selon une règle qui se répète %2, pas chaque année ; Tidewell ne peut pas utiliser un tel fuseau.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>Les fuseaux horaires du fichier changent d&apos;heure plus de %1 fois en tout ; Tidewell ne peut pas en utiliser autant.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Il y a %1 rappels ; Tidewell en écrit au plus %2 dans un fichier, autant qu&apos;une importation en lit.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>Les rappels donneraient un fichier de plus de %1 Mo, plus qu&apos;une importation n&apos;en lit.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 est d&apos;une autre version</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>son module iCalendar n&apos;a pas pu être chargé (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>1 rappel exporté vers %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>%n rappel exporté vers %1.</numerusform>
            <numerusform>%n rappels exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>1 élément dont le jour ou l&apos;heure n&apos;est pas valide a été omis.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>%n élément dont le jour ou l&apos;heure n&apos;est pas valide a été omis.</numerusform>
            <numerusform>%n éléments dont le jour ou l&apos;heure n&apos;est pas valide ont été omis.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 n&apos;a pas pu lire %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 n&apos;a pas pu écrire dans %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 n&apos;a pas pu importer %2 : %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 n&apos;a pas pu exporter vers %2 : %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Rien n&apos;a été importé de %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Rien n&apos;a été exporté vers %2.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>L&apos;importation de %1 a été annulée.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 est endommagé. Il note seulement d&apos;où viennent les rappels importés et synchronisés : mettez-le de côté (un nouveau est créé) et importez à nouveau. %2</translation>
    </message>
</context>
</TS>

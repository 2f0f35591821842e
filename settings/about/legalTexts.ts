import { buildSettings } from "../../core/buildSettings";

export const LEGAL_LAST_UPDATED = "October 9, 2025";

export const privacyPolicyText = `
**Privacy Policy for Fenruda**
**Last Updated: ${LEGAL_LAST_UPDATED}**

Fenruda is a nutrition, fitness and well-being tracker that runs entirely on your computer. This policy explains what the application stores, where it stores it, and the few occasions on which it talks to anyone else. In short: your data is yours, it stays on your machine, and we never receive it.

**1. Data Storage: 100% Local**
Everything you enter is kept in a local SQLite database file on this computer, inside your user profile. When Fenruda runs in a web browser instead, the same records are kept in that browser's local storage. This includes:
- your profile (name, age, body measurements, goals and profile picture)
- food and water logs
- workout logs, workout plans, fasting, sleep and weight records
- custom meals, recipes, shopping lists, groceries and budgets
- progress photos
- journal entries
- settings, reminders and notifications
Fenruda has no server and no account with us. Nothing you enter is collected by us, transmitted to us, sold or shared. There are no analytics, advertising or tracking components in the application.

**2. Data Security & Obfuscation**
Most records are stored in an encoded form (Base64 of their JSON text). This only keeps the data from being read at a casual glance; it is **obfuscation, not encryption**. Anyone with access to your user account on this computer can read the database file. Protect your computer with your operating system's own user password and disk encryption.
Some security scanners flag the use of Base64 in an application as suspicious. In Fenruda it is used only for the storage form described above, so such a warning is a false positive.

**3. Application Security Features**
- **Password lock:** you can require a password each time Fenruda starts.
- **Parental controls:** you can hold back chosen parts of the application behind a separate parental password.
Neither password is ever stored. Fenruda keeps only a salted PBKDF2 digest of each, from which the password cannot be read back, and compares digests when you type a password. These features protect against casual access to the application; they do not encrypt your data.

**4. Third-Party Services & API Keys**
The optional AI features (meal estimates, the coach chat, insights and tips) work with your own API key for Google Gemini or, for the coach chat, OpenAI. Your key is kept in your operating system's credential store, not in the database, not in backups and not in logs, and it is sent only to the provider you selected, with each request you make.
Besides the AI providers, Fenruda contacts outside services only for the features that name them:
- **Open Food Facts** when you look up a product by its barcode (the barcode is sent)
- **Open-Meteo** for the dashboard weather (the coordinates of your location are sent)
- **BigDataCloud** to show the name of your place for that weather (the coordinates of your location are sent)
Your location is used only while the location setting is on. Each of these services has its own privacy policy, which applies to what it receives.

**5. AI Data Analysis & Insights**
AI insights and tips are off until you turn them on, and they need your own API key.
- **Insights:** Fenruda sends your AI provider a summary of your recent data, limited to the kinds you allow in the AI learning settings (food log, workout log, journal moods, goals). The summary never contains your name, your birth date or the text of your journal notes; for the journal it says only the mood and whether a note exists.
- **Tips:** to suggest a tip for the day, Fenruda sends that day's meals and workouts, your goals, the local time, the place name and weather shown on the dashboard, and the name in your profile so the tip can address you.
This data is used only to produce your insights and tips. The answers are stored on this computer like the rest of your data.

**6. Data Portability**
You can export your tracked records (logs, meals, plans, measurements, journal, photos, achievements, goals and more) at any time as a JSON file with the "Export" button under Settings, Data Management, and import that file again on this or another computer. The file is written where you choose and is not encrypted, so keep it safe. The "Open Dropbox" and "Open Google Drive" buttons only copy the same text to your clipboard and open that service's page in your browser; nothing is uploaded unless you paste it there yourself.

**7. Children's Privacy**
Fenruda is not meant for children under 13. We collect no data from anyone, children included, since nothing leaves your computer except the requests described in section 4.

**8. Changes to This Privacy Policy**
If this policy changes, the new version is published inside the application with a new "Last Updated" date.

**9. Contact Us**
For questions about this policy, write to ${buildSettings.supportEmail}.
`;

export const termsOfServiceText = `
**Terms of Service for Fenruda**
**Last Updated: ${LEGAL_LAST_UPDATED}**

By using Fenruda you accept these terms. Fenruda is a personal tracker that runs on your own computer; please read the points below before relying on it.

**1. Health & Medical Disclaimer**
Fenruda is for information and tracking only. It is **not a medical device** and does not give medical advice, diagnosis or treatment. Calorie and nutrient targets, body metrics, AI answers and all other figures are estimates. Talk to a doctor or a qualified professional before changing your diet, starting an exercise programme or fasting, especially if you have a health condition, are pregnant or take medication.

**2. Your Account & Data Security**
Your data is kept only on your computer; there is no copy with us and we cannot restore it. We are not responsible for data lost through a disk failure, a deleted profile, a deleted account or any other cause. Use "Export Data" regularly to keep a backup, and use the application lock if others can use your computer.

**3. Use of AI Features**
The AI features use your own API key. You are responsible for keeping that key safe and for any costs your provider charges for its use. AI answers can be wrong, incomplete or unsuitable for you: check them before acting on them. You use the AI features at your own risk.

**4. Limitation of Liability**
Fenruda is provided "as is", without warranties of any kind. To the extent the law allows, we are not liable for any indirect, incidental, special or consequential damages, or for any loss of data, health or profit, arising from the use of or the inability to use the application.

**5. Changes to Terms**
These terms may change. The "Last Updated" date above shows when they last did; continuing to use Fenruda after a change means you accept the new terms.
`;

import js from "@eslint/js";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import tseslint from "typescript-eslint";

const uiFolders = ["ui", "core", "nutrition", "fitness", "social", "ai", "dashboard", "settings"];
const sources = (pattern) => uiFolders.map((folder) => `${folder}/${pattern}`);

// Records change only through their family's operations module, so every change is a
// named operation with an outcome, and related records stay in step.
const recordWritesOutsideOperations = [
  {
    selector: "CallExpression[callee.property.name='set'][callee.object.type='CallExpression'][callee.object.callee.name='rootRecord']",
    message: "Change records through an operations module (a file named *Operations.ts).",
  },
  {
    selector: "ImportSpecifier[imported.name=/^(rootRecord|writeItem|removeItem|commitItems)$/]",
    message: "Views read records with useRecordValue; only operations modules and the store change them.",
  },
];

export default tseslint.config(
  { ignores: ["build/", "node_modules/", "host/", "docs/"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  { files: ["scripts/**", "bench/**", "e2e/**", "*.{js,ts}"], languageOptions: { globals: globals.node } },
  {
    files: ["**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: {
      // The two classic hook rules; the compiler-oriented ones of the plugin's preset
      // flag patterns (latest-value refs, state reset in effects) used on purpose here.
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "error",
      // A server's handler refers to the object the server is handed to once it exists.
      "prefer-const": ["error", { ignoreReadBeforeAssign: true }],
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_", destructuredArrayIgnorePattern: "^_" }],
    },
  },
  {
    files: sources("**/*.{ts,tsx}"),
    ignores: [...sources("**/*Operations.ts"), "core/store/**", "core/testing/**", ...sources("**/*.test.{ts,tsx}"), ...sources("**/test*.{ts,tsx}")],
    rules: { "no-restricted-syntax": ["error", ...recordWritesOutsideOperations] },
  },
);

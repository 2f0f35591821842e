export const APP_NAME = "Fenruda";
export const APP_VERSION = "3.0.0";

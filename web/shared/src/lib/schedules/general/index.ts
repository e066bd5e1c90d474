// The general information every form holds: contact checks and the refund's bank accounts.
export * from './contact';
export * from './bank-accounts';
export { MOBILE_CASES, ownMessageText } from './contact-cases';

export * from './lib/orvane-verify.module';
export * from './lib/orvane-verify.tokens';
export * from './lib/orvane-verify.service';
export type { EVerificationData, VerificationResultParams, DscVerificationData } from './lib/logic/handover';

export * from './export-name';
export * from './validation-rows';
export * from './verification-text';
export * from './bank-accounts';
export * from './flow-nav';
export * from './return-export';
export * from './pages';
export * from './orvane-flow.module';

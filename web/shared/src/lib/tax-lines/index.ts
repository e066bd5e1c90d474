// The tax lines every form shares over the arithmetic of tax/: when interest
// is charged, the interest and fee rules of the section-model forms, and the
// schedules and parts of total income and tax of the forms with Schedule CG.
export * from './charges';
export * from './section-interest';
export * from './section-234c';
export * from './schema-walk';
export * from './schema-interest';
export * from './schedule-si';
export * from './schedule-amt';
export * from './schedule-amtc';
export * from './schedule-5a';
export * from './part-b-ti';
export * from './part-b-tti';
export * from './tax-on-total';
export * from './surcharge';

export * from './screen-text.pipe';
export * from './custom-popup-dialog.component';
export * from './delete-confirmation-dialog.component';
export * from './loader-dialog.component';
export * from './message-toast2.component';
export * from './error-table-dialog.component';
export * from './screen-dialogs.service';
export * from './orvane-screens.module';

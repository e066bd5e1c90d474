import { Component } from '@angular/core';

// The home page: returns, drafts and pre-filled data; an empty page until it is built.
@Component({ selector: 'app-file-itr-returns-home', standalone: false, template: '<section id="file-itr-returns-home"></section>' })
export class FileItrReturnsHomeComponent {}
